"""Palette pictures cut into bands of rows, for the game to decode on several threads at once.

A file holds, in little-endian order: the 8 bytes `IXBANDS1`; the width, the height, the number of colours and the
number of bands, each 32 bits; each colour as 0xAARRGGBB with straight alpha; each band's count of rows and count of
compressed bytes; and then each band's colour indices, a row after another, as one zstd frame.
"""

import struct
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from PIL import Image

from .job import run

MAGIC = b"IXBANDS1"
# A band of the largest atlas is about a megabyte of indices: enough bands for every core, and each still compresses
# nearly as well as the whole picture would.
BAND_ROWS = 256
LEVEL = 19


def palette_of(image: Image.Image) -> list[int]:
    """The colours of a palette picture as 0xAARRGGBB."""
    rgb = image.getpalette() or []
    alpha = image.info.get("transparency", b"")
    if isinstance(alpha, int):
        alpha = bytes(255 if index != alpha else 0 for index in range(len(rgb) // 3))
    return [
        (alpha[index] if index < len(alpha) else 255) << 24 | red << 16 | green << 8 | blue
        for index, (red, green, blue) in enumerate(zip(rgb[0::3], rgb[1::3], rgb[2::3]))
    ]


def encode_bands(image: Image.Image) -> bytes:
    """The banded form of a palette picture, which keeps every pixel."""
    if image.mode != "P":
        raise ValueError(f"a banded picture needs a palette, not mode {image.mode}")
    colours = palette_of(image)
    indices = np.asarray(image)
    if indices.size and int(indices.max()) >= len(colours):
        raise ValueError("the picture uses colours that its palette lacks")
    height, width = indices.shape
    bands = [indices[top : top + BAND_ROWS] for top in range(0, height, BAND_ROWS)]
    with ThreadPoolExecutor() as pool:
        frames = list(pool.map(lambda band: run("zstd", f"-{LEVEL}", "-q", "-c", stdin=band.tobytes()), bands))
    header = MAGIC + struct.pack("<4I", width, height, len(colours), len(bands))
    header += struct.pack(f"<{len(colours)}I", *colours)
    header += b"".join(struct.pack("<2I", len(band), len(frame)) for band, frame in zip(bands, frames))
    return header + b"".join(frames)


def write_bands(png: Path, path: Path) -> None:
    """Writes the banded form of a palette PNG beside it or at `path`."""
    with Image.open(png) as image:
        path.write_bytes(encode_bands(image))
