"""The pictures that the lessons use, cut from the game's atlases or drawn in the interface's manner."""

import json

from PIL import Image

from effects.markers import AMBER, INK, Canvas
from interface.hud import glass_panel
from interface.motifs import tokens
from interface.picture import Picture
from levels.picture import draw_map
from pipeline.baked import read_animation_atlas, read_region_atlas
from pipeline.library import LibrarySet
from pipeline.paths import ASSETS
from pipeline.sprite import Sprite
from tutorial.timeline import Piece

# The lessons show the map a little closer than the game does, and those who walk on it closer still.
MAP_SCALE = 1.8
ACTOR_ZOOM = 1.7
DRAWN_SCALE = 3
CHAMFER = 16


class Props:
    """Hands out pieces, and enters each picture in the library when it is first used."""

    def __init__(self, library: LibrarySet):
        self._library = library
        self._entered: set[str] = set()
        self._regions = read_region_atlas("ui") | read_region_atlas("game")
        self.animations = read_animation_atlas("atlas1") | read_animation_atlas("atlas2")
        self.level = json.loads((ASSETS / "levels/level001/data.json").read_text(encoding="utf-8"))
        self.units = json.loads((ASSETS / "data/units.json").read_text(encoding="utf-8"))
        self.items = json.loads((ASSETS / "data/locations.json").read_text(encoding="utf-8"))
        self._map = draw_map(self.level, read_region_atlas("setting-a/setting-a", "webp"))

    def ground(self, name: str, box: tuple) -> Piece:
        """A part of the first level's map, by its pixel edges."""
        self._library.add_picture(f"tutorial_{name}_ground", self._map.crop(box), MAP_SCALE, jpeg_quality=90)
        return Piece(symbol=f"tutorial_{name}_ground")

    def region(self, name: str, at=(0, 0), width: float | None = None) -> Piece:
        """A region of the interface or the game atlas, centred; a third of its pixels wide unless told otherwise."""
        sprite = self._regions[name]
        scale = width * DRAWN_SCALE / sprite.image.width if width else 1.0
        return self._picture(name, lambda: sprite, at, scale=scale)

    def flip_book(self, name: str, at=(0, 0), directions=(0,)) -> Piece:
        """The frames of an animation, one direction after the other."""
        symbol = "_".join(["tutorial", name, *(map(str, directions) if len(directions) == 1 else [])])
        if self._is_new(symbol):
            animation = self.animations[name]
            sprites = [frame for direction in directions for frame in animation.directions[direction]]
            cells, pivot = _aligned(sprites)
            scale = round(animation.scale / ACTOR_ZOOM, 3)
            self._library.add_clip(symbol, cells, scale, origin=_points(pivot, scale), palette=True)
        return Piece(at, symbol=symbol)

    def panel(self, width: int, height: int) -> Piece:
        def draw():
            right, bottom = width - 0.5, height - 0.5
            outline = f"M0.5 0.5H{right - CHAMFER}L{right} {CHAMFER}V{bottom}H0.5z"
            accent = f"M{right - CHAMFER} 1L{right - 0.5} {CHAMFER}"
            glass = glass_panel(outline, accent, width, height).render(DRAWN_SCALE)
            # Two panes, since the map that shows through one disturbs the reader.
            return Sprite(Image.alpha_composite(glass, glass))

        return self._picture(f"panel_{width}", draw)

    def token(self, name: str, at=(0, 0), size: float = 24) -> Piece:
        """The coin or the heart, by that name."""
        figure = getattr(tokens, name.upper())
        return self._picture(name, lambda: _centred(Picture(figure.sized(28), 32, 32)), at, scale=size / 28)

    def ripple(self, at) -> Piece:
        def draw():
            canvas = Canvas(132)
            canvas.paint(AMBER, (canvas.radius < 58) * 0.25)
            canvas.paint(AMBER, canvas.ring(58, 8), outline=2)
            return canvas.sprite()

        return self._picture("ripple", draw, at)

    def pointer(self) -> Piece:
        def draw():
            canvas = Canvas(168)
            x, y = canvas.x, canvas.y
            head = (x > 0) & (y > x) & (y < 46 + abs(x - 15).clip(0, 15) * (x < 15))
            tail = (abs(x - 0.45 * y + 2) < 6) & (y > 30) & (y + 0.45 * x < 80)
            for _ in range(3):
                canvas.paint(INK, head | tail, outline=4)
            canvas.paint("#ffffff", head | tail)
            return canvas.sprite().trimmed()

        return self._picture("pointer", draw)

    def _picture(self, name: str, make, at=(0, 0), **fields) -> Piece:
        symbol = f"tutorial_{name}"
        if self._is_new(symbol):
            sprite = make()
            self._library.add_picture(symbol, sprite.image, DRAWN_SCALE, origin=_points(sprite.pivot, DRAWN_SCALE))
        return Piece(at, symbol=symbol, **fields)

    def _is_new(self, symbol: str) -> bool:
        new = symbol not in self._entered
        self._entered.add(symbol)
        return new


def _centred(picture: Picture) -> Sprite:
    image = picture.render(DRAWN_SCALE)
    return Sprite(image, (image.width / 2, image.height / 2))


def _points(pixels, scale: float) -> tuple[float, float]:
    return round(pixels[0] / scale, 2), round(pixels[1] / scale, 2)


def _aligned(sprites: list[Sprite]) -> tuple[list[Image.Image], tuple[int, int]]:
    """Cells of one size, with a clear margin, in which all pivots fall on the same pixel."""
    pivot = [max(sprite.pivot[axis] for sprite in sprites) + 1 for axis in (0, 1)]
    size = [pivot[axis] + max(s.image.size[axis] - s.pivot[axis] for s in sprites) + 1 for axis in (0, 1)]
    cells = [Image.new("RGBA", size) for _ in sprites]
    for cell, sprite in zip(cells, sprites):
        cell.paste(sprite.image, (pivot[0] - sprite.pivot[0], pivot[1] - sprite.pivot[1]))
    return cells, tuple(pivot)
