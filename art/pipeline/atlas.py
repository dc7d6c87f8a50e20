"""Texture atlases in the three sizes that the game chooses from, with their region lists."""

import math
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import Hashable, Mapping
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from . import images
from .packing import pack
from .paths import ASSETS
from .sprite import Sprite

PIXELS_PER_POINT = 2.56
SCALE_BY_SUFFIX = {"": 1.0, "-sd": 0.5, "-ld": 0.390625}

# Filtering reads texels whose centres lie up to one texel outside a region, and snapping moves a region by up to
# half a texel. In the smallest size that makes 1.5 / 0.390625 full-size pixels.
PADDING = 4
# What the resampling filter reads around a picture, in full-size pixels.
FILTER_MARGIN = 16


class Atlas:
    """Sprites laid out on one sheet. Equal pictures share a region.

    Every sprite is reduced by itself, so no size mixes neighbours. With `snap`, regions start on whole texels in
    every size, which is crisper but needs a region list for each size; without it, the full-size coordinates
    serve all three.
    """

    def __init__(self, sprites: Mapping[Hashable, Sprite], snap: bool = False, extension: str = "png"):
        self._extension = extension
        self._sprites = dict(sprites)
        self._snap = snap
        contents = {key: (each.image.size, each.edge, each.image.tobytes()) for key, each in sprites.items()}
        distinct = {content: sprites[key] for key, content in contents.items()}
        self.size, cells = pack([(width + 2 * PADDING, height + 2 * PADDING) for (width, height), *_ in distinct])
        corners = {content: (x + PADDING, y + PADDING) for content, (x, y) in zip(distinct, cells)}
        self._corners = {key: corners[content] for key, content in contents.items()}
        self._placed = {corners[content]: sprite for content, sprite in distinct.items()}

    def region(self, key: Hashable, scale: float = 1) -> dict[str, float]:
        """The x, y, width and height of a sprite in pixels of the texture of that scale."""
        x, y = self._scaled_corner(self._corners[key], scale)
        width, height = self._sprites[key].image.size
        return {"x": x, "y": y, "width": width * scale, "height": height * scale}

    def texture(self, scale: float = 1) -> Image.Image:
        sheet = Image.new("RGBA", (round(self.size[0] * scale), round(self.size[1] * scale)))
        for corner, sprite in self._placed.items():
            _draw(sheet, sprite, self._scaled_corner(corner, scale), scale)
        return sheet

    def write_textures(self, prefix: str, palette: bool = False) -> None:
        """Writes assets/PREFIX.png, PREFIX-sd.png and PREFIX-ld.png, or the atlas's other kind of file."""

        def write(suffix: str) -> None:
            texture, path = self.texture(SCALE_BY_SUFFIX[suffix]), ASSETS / f"{prefix}{suffix}.{self._extension}"
            if self._extension == "webp":
                images.write_webp(texture, path)
            else:
                images.write_png(texture, path, palette)

        with ThreadPoolExecutor() as pool:
            list(pool.map(write, SCALE_BY_SUFFIX))

    def write_region_lists(self, prefix: str) -> None:
        """Writes assets/PREFIX.xml and, for a snapped atlas, the lists of the reduced sizes."""
        for suffix in SCALE_BY_SUFFIX if self._snap else [""]:
            root = ElementTree.Element("TextureAtlas", imagePath=f"{Path(prefix).name}{suffix}.{self._extension}")
            for name in sorted(self._sprites):
                ElementTree.SubElement(root, "SubTexture", self._attributes(name, SCALE_BY_SUFFIX[suffix]))
            write_xml(root, ASSETS / f"{prefix}{suffix}.xml")

    def _attributes(self, name: str, scale: float) -> dict[str, str]:
        numbers = self.region(name, scale)
        if frame := self._sprites[name].frame:
            numbers.update(zip(("frameX", "frameY", "frameWidth", "frameHeight"), (each * scale for each in frame)))
        return {"name": name} | {key: f"{value:.10g}" for key, value in numbers.items()}

    def _scaled_corner(self, corner: tuple[int, int], scale: float) -> tuple[float, float]:
        x, y = corner[0] * scale, corner[1] * scale
        return (round(x), round(y)) if self._snap else (x, y)


def write_xml(root: ElementTree.Element, path: Path) -> None:
    ElementTree.indent(root)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(ElementTree.tostring(root, encoding="utf-8", xml_declaration=True) + b"\n")


def _draw(sheet: Image.Image, sprite: Sprite, corner: tuple[float, float], scale: float) -> None:
    """Fills every texel that filtering can reach from inside the sprite's region."""
    margins = ((FILTER_MARGIN, FILTER_MARGIN), (FILTER_MARGIN, FILTER_MARGIN), (0, 0))
    padded = Image.fromarray(np.pad(np.asarray(sprite.image.convert("RGBA")), margins, sprite.edge.value))
    x, y = corner
    left, top = math.floor(x - 0.5), math.floor(y - 0.5)
    right, bottom = math.ceil(x + sprite.image.width * scale + 0.5), math.ceil(y + sprite.image.height * scale + 0.5)
    box = tuple(FILTER_MARGIN + offset / scale for offset in (left - x, top - y, right - x, bottom - y))
    cell = padded.crop(box) if scale == 1 else images.resize(padded, (right - left, bottom - top), box)
    sheet.paste(cell, (left, top))
