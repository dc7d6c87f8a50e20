"""Draws a level file the way the game does, for previews and for judging maps."""
import math

import numpy as np
from PIL import Image

from levels import screen
from pipeline import images
from terrain.road_pieces import choose_pieces

PREVIEW_WIDTHS = {"preview.jpg": 192, "preview2.jpg": 384, "preview4.jpg": 768}
PREVIEW_QUALITY = 80


def draw_map(level, sprites):
    picture = Image.new("RGBA", screen.MAP_SIZE)
    for layer in level["ground"]:
        tile = sprites[layer["name"]].image
        tile = images.scaled(tile, picture.height / layer["scaleDivider"] / tile.height)
        for top in range(0, picture.height, tile.height):
            for left in range(0, picture.width, tile.width):
                picture.alpha_composite(tile, (left, top))
    picture.alpha_composite(draw_roads(level["roads"], sprites))
    flat = [each for each in level["decorations"] if not each["layer"]]
    raised = level["buildings"] + [each for each in level["decorations"] if each["layer"]]
    for batch in (flat, raised):
        for entry in sorted(batch, key=lambda each: (each["y"], each["x"])):
            _draw(picture, sprites[entry["name"]], entry["x"], entry["y"])
    return picture


def write_previews(picture, folder, wide, focus):
    """Story tiles are square, so they show the part of the map nearest to `focus` (a pixel column)."""
    if not wide:
        left = round(np.clip(focus - picture.height / 2, 0, picture.width - picture.height))
        picture = picture.crop((left, 0, left + picture.height, picture.height))
    for name, width in PREVIEW_WIDTHS.items():
        size = (round(width * 1.25), round(width * 1.25 / 1.5)) if wide else (width, width)
        images.write_jpeg(images.resize(picture, size), folder / name, PREVIEW_QUALITY)


def _draw(picture, sprite, x, y):
    picture.alpha_composite(sprite.image, (round(x - sprite.pivot[0]), round(y - sprite.pivot[1])))


def draw_roads(roads, sprites):
    cells = {(cell["x"], cell["y"]) for cell in roads["elements"]}
    step = np.array((roads["stepX"], roads["stepY"]))
    first, last = np.min(list(cells), axis=0) - 1, np.max(list(cells), axis=0) + 1
    plane = Image.new("RGBA", tuple((last - first) * step))
    for anchor, piece in choose_pieces(cells):
        _draw(plane, sprites[f"{roads['name']}-{piece.suffix}"], *((anchor - first) * step))
    cos, sin = math.cos(math.radians(roads["rotation"])), math.sin(math.radians(roads["rotation"]))
    left, top = (roads["offsetX"], roads["offsetY"]) + first * step
    map_to_plane = (cos, sin / screen.SQUEEZE, -left, -sin, cos / screen.SQUEEZE, -top)
    turned = plane.convert("RGBa").transform(
        screen.MAP_SIZE, Image.Transform.AFFINE, map_to_plane, Image.Resampling.BILINEAR
    )
    return turned.convert("RGBA")
