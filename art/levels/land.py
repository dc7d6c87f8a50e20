"""The lie of the land, as rasters over the map: distances, shapes, and the wash that is painted on them.

The wash is a coarse, half transparent ground layer of each map's own. It carries the relief, water, fields and trodden
earth, and lets the fine grain of the repeating layers show through.
"""
import numpy as np
from scipy import ndimage

from levels import screen
from levels.layout import resampled
from pipeline import images
from pipeline.sprite import Edge, Sprite
from terrain import noise

BORDER = 48  # texels beyond the map, where things stand that reach into it
WASH_SHAPE = (448, 664)
TEXEL = screen.MAP_SIZE[1] / WASH_SHAPE[0]  # map pixels
SHAPE = tuple(side + 2 * BORDER for side in WASH_SHAPE)
TEXEL_SIZE = np.abs(TEXEL / screen.SCALE)  # world units, x and y
POINTS = screen.to_world((np.dstack(np.indices(SHAPE)[::-1]) - BORDER + 0.5) * TEXEL).astype(np.float32)
THINNEST_WASH = 0.45
RELIEF_CONTRAST = np.array((0.18, 0.21, 0.22), np.float32)  # slopes in shade still get warm light from the ground


def texel(point):
    """The (row, column) of a world point, or arrays of them."""
    column, row = np.moveaxis(screen.to_pixels(point) / TEXEL + BORDER, -1, 0).astype(int)
    return row.clip(0, SHAPE[0] - 1), column.clip(0, SHAPE[1] - 1)


def distance_from(mask):
    if not mask.any():
        return np.full(SHAPE, np.inf, np.float32)
    return ndimage.distance_transform_edt(~mask, sampling=TEXEL_SIZE[::-1]).astype(np.float32)


def distance_to(*lines):
    """The distance of every texel from the nearest of these points or lines through points."""
    mask = np.zeros(SHAPE, bool)
    for line in lines:
        mask[texel(resampled(line, 0.1))] = True
    return ndimage.gaussian_filter(distance_from(mask), 0.8)


def distance_around(point):
    return np.linalg.norm(POINTS - point, axis=-1)


def curved(points):
    """A line with its corners rounded off."""
    points = np.asarray(points, float)
    for _ in range(3 * (len(points) > 2)):
        cuts = np.stack([points[:-1] * 0.75 + points[1:] * 0.25, points[:-1] * 0.25 + points[1:] * 0.75], axis=1)
        points = np.concatenate([points[:1], cuts.reshape(-1, 2), points[-1:]])
    return points


class Wash:
    """Painted in the colours that the ground is to have in the end."""

    def __init__(self, ground_colour, rng):
        self._ground_colour = ground_colour
        self._colour = np.tile(ground_colour, (*SHAPE, 1))
        self._cover = np.full(SHAPE, THINNEST_WASH, np.float32)
        self._rng = rng
        self._fray = self.noise(0.7, 1.5)
        self.height = np.zeros(SHAPE, np.float32)

    def noise(self, size, roughness=0.5, stretch=(1, 1)):
        """Blobs of about that many world units."""
        return noise.clouds(
            self._rng, SHAPE, size / TEXEL_SIZE[0], roughness, np.multiply(stretch, (1, screen.SQUEEZE))
        )

    def inside(self, distance, softness=1.0):
        """1 where a signed distance is negative, with a frayed edge."""
        return noise.step(softness, -softness, distance + 0.3 * min(softness, 1.8) * self._fray)

    def paint(self, colour, amount, cover=None):
        """`cover` is how much of the repeating ground the paint hides: 1 for water."""
        self._colour = noise.mix(self._colour, noise.colour(colour) if isinstance(colour, str) else colour, amount)
        if cover:
            self._cover += (cover - self._cover) * amount

    def lighten(self, amount):
        """Light is warm and shade (a negative amount) is cool."""
        self._colour *= 1 + amount[..., None] * np.array((1.08, 1, 0.8), np.float32)

    def sprite(self):
        light = noise.sunlight(self.height / TEXEL_SIZE[0], "nearest") * noise.step(1, 0.9, self._cover)
        self._colour *= 1 + np.tanh(light * 2.2)[..., None] * RELIEF_CONTRAST
        change = self._colour.clip(0, 1) - self._ground_colour
        needed = np.maximum(change / (1 - self._ground_colour), -change / self._ground_colour).max(axis=-1)
        cover = np.maximum(self._cover, needed)[..., None]
        pixels = np.dstack([self._ground_colour + change / cover, cover])
        return Sprite(images.from_floats(pixels[BORDER:-BORDER, BORDER:-BORDER]), edge=Edge.EXTEND)
