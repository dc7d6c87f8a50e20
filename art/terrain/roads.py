"""Pictures of the road pieces, in three styles.

A style paints from the distance to the middle of the road and from noise that repeats with the grid, so any two pieces
agree where they meet. The game turns the pictures, so nothing in them is lit from one side.
"""
import zlib

import numpy as np
from scipy import spatial

from pipeline import images
from pipeline.sprite import Sprite
from terrain.noise import cells, clouds, colour, mix, specks, step
from terrain.road_pieces import CELL_PIXELS, PIECES

SURFACE = 56  # half widths, in pixels
SHOULDER = 76
OVERLAP = 6
DASH_PITCH = CELL_PIXELS / 2
TILE = (CELL_PIXELS, CELL_PIXELS)


class Canvas:
    """The pixels of one piece, each with its place on the road."""

    def __init__(self, piece, style):
        self._rng = np.random.default_rng(zlib.crc32(style.encode()))
        self._own_rng = np.random.default_rng(zlib.crc32(piece.suffix.encode()))
        end = round(piece.reach * CELL_PIXELS)
        left, right, top, bottom = (
            end + OVERLAP if arm in piece.arms else SHOULDER for arm in ((-1, 0), (1, 0), (0, -1), (0, 1))
        )
        self._rows, self._columns = np.mgrid[-top:bottom, -left:right]
        self.pivot = (left - piece.centre[0] * CELL_PIXELS, top - piece.centre[1] * CELL_PIXELS)
        pixels = np.dstack([self._columns, self._rows]) + 0.5
        beyond_end = np.max([pixels @ arm for arm in piece.arms], axis=0) - end
        self.share = step(OVERLAP, -OVERLAP, beyond_end)
        self._interior = step(-OVERLAP, -60, beyond_end)
        measured = [_measure(route * CELL_PIXELS, pixels) for route in piece.routes()]
        self.offsets = [offset for offset, _ in measured]
        self.offset = np.min(self.offsets, axis=0)
        self.dashes = np.max(
            [step(2.6, 1.4, offset) * step(0, 0.2, -np.cos(2 * np.pi * dash)) for offset, dash in measured], axis=0
        ) * (len(piece.arms) == 2)

    def tiled(self, tile):
        return tile[self._rows % CELL_PIXELS, self._columns % CELL_PIXELS]

    def noise(self, size, roughness=0.0):
        """Noise that is the piece's own in its middle and common to all pieces at their ends."""
        common = self.tiled(clouds(self._rng, TILE, size, roughness))
        own = clouds(self._own_rng, self.offset.shape, size, roughness)
        return common * np.sqrt(1 - self._interior) + own * np.sqrt(self._interior)

    def grit(self, density):
        return self.tiled(specks(self._rng, TILE, density, 0.9)).clip(0, 1)

    def paving(self, count):
        return [self.tiled(each) for each in cells(self._rng, CELL_PIXELS, count)]

    def tracks(self, offset, width):
        """1 in the wheel tracks at that distance from the middle of every route."""
        wander = 1.1 * self.noise(22)
        return np.max([np.exp(-(((each + wander - offset) / width) ** 2)) for each in self.offsets], axis=0)

    def streaks(self):
        """Fine lines along the road."""
        return np.interp(self.offset + 0.4 * self.noise(16), np.arange(0, 90, 2), self._rng.normal(size=45))

    def verge(self, fray):
        """The opacity of a surface that crumbles at its edge, and of the worn ground beside it."""
        ragged = self.offset + fray * self.noise(6, 2)
        return step(SURFACE + 3, SURFACE - 3, ragged), step(SHOULDER - 2, SURFACE - 2, ragged) * (
            self.offset < SHOULDER
        )


def _measure(route, pixels):
    """Each pixel's distance from a route, and its place along it in dashes, a whole number at both ends."""
    lengths = np.concatenate([[0], np.linalg.norm(np.diff(route, axis=0), axis=1).cumsum()])
    run_out = np.arange(1, 2 * OVERLAP)[:, None]
    before, after = (end + run_out * np.sign(end.round()) for end in (route[0], route[-1]))
    distance, index = spatial.cKDTree(np.concatenate([route, before, after])).query(pixels)
    return distance, lengths[index.clip(0, len(route) - 1)] / lengths[-1] * round(lengths[-1] / DASH_PITCH)


def dirt(canvas, palette):
    ruts = np.maximum(canvas.tracks(17, 6), 0.8 * canvas.tracks(39, 5))
    paint = mix(colour(palette.track), colour(palette.rut), ruts * (0.52 + 0.15 * canvas.noise(12, 2)))
    paint = mix(paint, colour(palette.dust), 0.2 * canvas.tracks(28, 3) + 0.6 * canvas.grit(0.03) * (1 - ruts))
    paint = mix(
        paint, colour(palette.verge), step(0.4, 1.4, 1.1 * step(9, 0, canvas.offset) + 0.33 * canvas.noise(4, 1)) * 0.6
    )
    paint *= (1 + 0.011 * canvas.streaks() + 0.028 * canvas.noise(2.5, 1.5))[..., None]
    return _with_verge(canvas, paint, palette, fray=2.6)


def asphalt(canvas, palette):
    paint = mix(colour("#9a9488"), colour("#878279"), 0.6 * np.maximum(canvas.tracks(16, 8), canvas.tracks(38, 7)))
    lines = np.maximum(canvas.dashes, 0.6 * step(2.2, 1, abs(canvas.offset - 48)))
    paint = mix(paint, colour("#e6dfc6"), lines * (0.7 + 0.13 * canvas.noise(3, 1)).clip(0, 1))
    paint *= (1 + 0.004 * canvas.streaks() + 0.028 * canvas.noise(2, 1))[..., None]
    paint = mix(paint, colour(palette.dust), 0.6 * step(42, 66, canvas.offset + 3 * canvas.noise(10, 2)))
    return _with_verge(canvas, paint, palette, fray=1.3)


def cobbles(canvas, palette):
    joint, tone = canvas.paving(13)
    paint = colour("#a8a396") * (1 + 0.04 * tone - 0.15 * step(2.4, 0.3, joint))[..., None]
    paint = mix(paint, colour(palette.rut), 0.36 * np.maximum(canvas.tracks(17, 7), canvas.tracks(38, 5)))
    paint = mix(paint, colour("#c0baa9"), 0.55 * step(47, 50, canvas.offset) * step(0.3, 2, joint))
    return _with_verge(canvas, paint, palette, fray=1.6)


def _with_verge(canvas, paint, palette, fray):
    surface, worn = canvas.verge(fray)
    alpha = np.maximum(surface, 0.8 * worn)
    paint = mix(colour(palette.verge), paint, surface)
    return paint * (1 - 0.1 * np.exp(-(((canvas.offset - SURFACE) / 4) ** 2)))[..., None], alpha


STYLES = {"road": dirt, "road2": asphalt, "road3": cobbles}


def road_sprites(style, palette):
    return {f"{style}-{piece.suffix}": _sprite(Canvas(piece, style), STYLES[style], palette) for piece in PIECES}


def _sprite(canvas, paint_style, palette):
    paint, alpha = paint_style(canvas, palette)
    # Neighbours overlap and split the opacity between them in such a way that, drawn in either order, they add up to
    # exactly what one piece would be. Pieces that merely touched would show a hairline once turned and filtered.
    alpha = 1 - (1 - alpha.clip(0, 0.999)) ** canvas.share
    return Sprite(images.from_floats(np.dstack([paint, alpha])), canvas.pivot).trimmed()
