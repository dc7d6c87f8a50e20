"""Reads sprites back from the baked atlases, for art that is put together from the game's own pictures."""

import json
from xml.etree import ElementTree

from . import images
from .formats import Animation
from .paths import ASSETS
from .sprite import Sprite


def read_region_atlas(prefix: str, extension: str = "png") -> dict[str, Sprite]:
    """Pivots are those of a setting's pivot file, and otherwise the middle of each region."""
    sheet = images.load(ASSETS / f"{prefix}.{extension}")
    pivot_file = ASSETS / f"{prefix}.json"
    pivots = json.loads(pivot_file.read_text())["pivots"] if pivot_file.exists() else {}
    sprites = {}
    for region in ElementTree.parse(ASSETS / f"{prefix}.xml").getroot():
        name, image = region.get("name"), _cut(sheet, region.attrib)
        pivot = (pivots[name]["x"], pivots[name]["y"]) if name in pivots else (image.width / 2, image.height / 2)
        sprites[name] = Sprite(image, pivot)
    return sprites


def read_animation_atlas(prefix: str) -> dict[str, Animation]:
    sheet = images.load(ASSETS / f"{prefix}.png")

    def frames(state: dict) -> list[Sprite]:
        return [Sprite(_cut(sheet, frame), (frame["pivotX"], frame["pivotY"])) for frame in state["frames"]]

    return {
        name: Animation({state["rotation"]: frames(state) for state in entry["states"]}, entry["fps"], entry["scale"])
        for name, entry in json.loads((ASSETS / f"{prefix}.json").read_text()).items()
    }


def _cut(sheet, region):
    x, y, width, height = (round(float(region[key])) for key in ("x", "y", "width", "height"))
    return sheet.crop((x, y, x + width, y + height))
