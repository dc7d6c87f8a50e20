"""Converting, resizing and writing pictures. Pictures are PIL images in RGBA with straight alpha."""

import io
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

from .job import run

# Beyond this optipng takes many seconds to gain a percent or two.
OPTIPNG_MAX_PIXELS = 1024 * 1024


def load(path: Path) -> Image.Image:
    with Image.open(path) as image:
        return image.convert("RGBA")


def from_floats(pixels: np.ndarray) -> Image.Image:
    """A picture from rows of RGB or RGBA values between 0 and 1."""
    return Image.fromarray(np.rint(np.clip(pixels, 0, 1) * 255).astype(np.uint8)).convert("RGBA")


def to_floats(image: Image.Image) -> np.ndarray:
    return np.asarray(image.convert("RGBA"), dtype=np.float32) / 255


def resize(image: Image.Image, size: tuple[int, int], box: tuple[float, ...] | None = None) -> Image.Image:
    """Resamples (the part `box` of) a picture premultiplied, so that hidden colours leave no fringe."""
    return image.convert("RGBA").convert("RGBa").resize(size, Image.Resampling.LANCZOS, box).convert("RGBA")


def scaled(image: Image.Image, factor: float) -> Image.Image:
    return resize(image, (max(1, round(image.width * factor)), max(1, round(image.height * factor))))


def cut_faint(image: Image.Image, threshold: int) -> Image.Image:
    """Clears every pixel whose alpha (0 to 255) is `threshold` or less, colour included."""
    pixels = np.array(image.convert("RGBA"))
    pixels[pixels[..., 3] <= threshold] = 0
    return Image.fromarray(pixels)


def grid(frames: list[Image.Image], columns: int) -> Image.Image:
    """Frames of one size, row by row, without gaps."""
    width, height = frames[0].size
    if any(frame.size != (width, height) for frame in frames):
        raise ValueError("the frames of a grid must have one size")
    sheet = Image.new("RGBA", (width * columns, height * -(-len(frames) // columns)))
    for index, frame in enumerate(frames):
        sheet.paste(frame, (index % columns * width, index // columns * height))
    return sheet


def write_png(image: Image.Image, path: Path, palette: bool = False) -> None:
    """Lossless, or with `palette` dithered to 256 colours at about a third of the size."""
    image = cut_faint(image, 0)
    if image.getchannel("A").getextrema()[0] == 255:
        image = image.convert("RGB")
    buffer = io.BytesIO()
    image.save(buffer, "PNG", compress_level=1 if palette else 9)
    data = run("pngquant", "--speed=3", "--strip", "-", stdin=buffer.getvalue()) if palette else buffer.getvalue()
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    if image.width * image.height <= OPTIPNG_MAX_PIXELS:
        run("optipng", "-quiet", "-o1", "-nx", "-strip", "all", path)


def write_webp(image: Image.Image, path: Path, quality: int = 93) -> None:
    """Lossy colour with exact alpha. Colours run on under the clear pixels, so that edges gain no dark fringe."""
    pixels = np.array(image.convert("RGBA"))
    nearest = ndimage.distance_transform_edt(pixels[..., 3] == 0, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[nearest[0], nearest[1], :3]
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(pixels).save(path, "WEBP", quality=quality, exact=True)


def write_jpeg(image: Image.Image, path: Path, quality: int = 88) -> None:
    """For opaque pictures; whatever is transparent comes out over black."""
    opaque = Image.alpha_composite(Image.new("RGBA", image.size, "black"), image.convert("RGBA")).convert("RGB")
    path.parent.mkdir(parents=True, exist_ok=True)
    opaque.save(path, "JPEG", quality=quality, optimize=True, subsampling=0)
