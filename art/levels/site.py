"""A map being dressed. It knows which ground is taken and what must stay in view, and refuses what does not fit."""
import math
import zlib
from dataclasses import dataclass

import numpy as np
from PIL import Image

from levels import land, screen
from levels.land import POINTS, TEXEL, TEXEL_SIZE, Wash
from levels.layout import resampled
from terrain.catalogue import SEGMENT_LENGTH, VALLEY, Layer, Picture

OPAQUE = 190  # shadows are fainter than this
ROAD_HALF_WIDTH = 3.1
UNIT_HALF_WIDTH = 0.8
UNIT_HEIGHT_TEXELS = 7
MOST_OF_A_BUILDING_HIDDEN = 130  # texels


@dataclass(frozen=True)
class Placed:
    picture: Picture
    position: np.ndarray


def axes(heading):
    """Rows: the directions to the right and to the back of something that has this heading."""
    cos, sin = math.cos(math.radians(heading)), math.sin(math.radians(heading))
    return np.array([(cos, sin), (-sin, cos)])


def heading_of(direction):
    return math.degrees(math.atan2(direction[1], direction[0]))


def box_distance(offsets, half_size):
    outside = np.abs(offsets) - half_size
    return np.linalg.norm(outside.clip(0), axis=-1) + outside.max(axis=-1).clip(None, 0)


class Site:
    def __init__(self, layout, stock):
        self.layout = layout
        self.palette = stock.setting.palette
        self.dry = stock.setting.letter in VALLEY
        self.grain = -layout.source.turn  # the heading that buildings and fields share with the roads
        self.reseed("land")
        self.wash = Wash(stock.ground_colour(), self.rng)
        self.placed: list[Placed] = []
        self._road_points = np.concatenate([road.samples() for road in layout.roads])
        self.road_distance = land.distance_to(*(road.samples() for road in layout.roads))
        self.road_half_width = max(ROAD_HALF_WIDTH, max(layout.lanes.values()) + UNIT_HALF_WIDTH)
        self.taken = self.road_distance < self.road_half_width + 0.4
        self._in_view = self.road_distance < self.road_half_width
        self._in_view |= np.roll(
            self.road_distance < self.road_half_width - UNIT_HALF_WIDTH, -UNIT_HEIGHT_TEXELS, axis=0
        )
        self.water = np.full(land.SHAPE, np.inf, np.float32)  # signed distance from the shore
        self._buildings = np.zeros(land.SHAPE, bool)
        self._scenery = stock.scenery
        self._silhouettes = {}

    def reseed(self, label):
        """Each place has randomness of its own, so that editing one leaves the others as they were."""
        self.rng = np.random.default_rng(zlib.crc32(f"{self.layout.source.id}/{label}".encode()))

    def local(self, valley, highland):
        return valley if self.dry else highland

    def choose(self, choices):
        """One of the words in a text; a word written twice comes twice as often."""
        return self.rng.choice(choices.split())

    def keep_in_view(self, mask):
        self._in_view |= mask

    def blob(self, points, radius):
        """The signed distance from an irregular shape around a point or along a line."""
        return land.distance_to(land.curved(points)) - radius * (1 + 0.16 * self.wash.noise(radius * 1.1, 0.35))

    def plot(self, centre, size):
        """The signed distance from a rectangle that lies along the grain."""
        return box_distance((POINTS - centre) @ axes(self.grain).T, np.divide(size, 2))

    def at(self, centre, right, back):
        """A point given along the grain from another."""
        return np.add(centre, (right, back) @ axes(self.grain))

    def outline(self, centre, size):
        return [
            self.at(centre, x * size[0] / 2, y * size[1] / 2) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1), (-1, -1))
        ]

    def nearest_road(self, point):
        """The nearest point in the middle of a road, and the road's direction there."""
        index = max(1, np.linalg.norm(self._road_points - point, axis=1).argmin())
        direction = self._road_points[index] - self._road_points[index - 1]
        return self._road_points[index], direction / np.linalg.norm(direction)

    def spots(self, weights, per_area):
        """Random points, `per_area` of them on a square unit where the weight is 1."""
        chance = weights * (per_area * TEXEL_SIZE.prod())
        return self.rng.permutation(POINTS[self.rng.random(land.SHAPE, np.float32) < chance])

    def put(self, kind, point, heading=None, gap=0.0, force=False):
        """Places a picture of that kind if there is room, `gap` included; `force` ignores what stands there already."""
        picture = self._pick(kind, heading)
        window, footprint = self._footprint(picture, point)
        if not force and (self.taken[window] & (footprint < gap)).any():
            return None
        if picture.layer is not Layer.FLAT and not self._claim_view(picture, point):
            return None
        self.taken[window] |= footprint < 0
        self.placed.append(Placed(picture, np.asarray(point, float)))
        return self.placed[-1]

    def put_near(self, kind, point, reach=4.0, **options):
        """As `put`, at the nearest spot that has room."""
        start = self.rng.uniform(0, 360)
        for share in np.linspace(0, 1, round(12 + 3 * reach**2)):
            start += 137.5
            if placed := self.put(kind, point + axes(start)[0] * reach * math.sqrt(share), **options):
                return placed
        return None

    def scatter(self, kinds, weights, per_area, gap=0.0):
        return [
            placed for spot in self.spots(weights, per_area) if (placed := self.put(self.choose(kinds), spot, gap=gap))
        ]

    def string(self, kind, points, missing=0.0):
        """Wall segments along a line, leaving gaps wherever something is in the way."""
        free = ~self.taken
        for start, end in zip(points, points[1:]):
            count = math.ceil(math.dist(start, end) / SEGMENT_LENGTH - 0.1)
            joints = np.linspace(start, end, count + 1)
            for first, second in zip(joints, joints[1:]):
                span = land.texel(resampled([first, second], 0.3))
                if free[span].all() and self.rng.random() >= missing:
                    if self.put(kind, (first + second) / 2, heading_of(second - first), force=True):
                        self.taken[land.texel(resampled([first, second], 0.1))] = True

    def _pick(self, kind, heading):
        def misfit(picture):
            wanted, period = (self.grain, 90) if heading is None else (heading, 180)
            return round(abs((picture.heading - wanted + period / 2) % period - period / 2))

        pictures = self._scenery[kind]
        best = min(map(misfit, pictures))
        fitting = [picture for picture in pictures if misfit(picture) == best]
        return fitting[self.rng.integers(len(fitting))]

    @staticmethod
    def _footprint(picture, point):
        """A window on the rasters, and the signed distance in it from the ground that the picture stands on."""
        low, high = np.reshape(picture.footprint, (2, 2))
        rows, columns = np.ceil((np.linalg.norm(np.maximum(-low, high)) + 2) / TEXEL_SIZE[::-1]).astype(int)
        row, column = land.texel(point)
        window = np.s_[max(row - rows, 0) : row + rows, max(column - columns, 0) : column + columns]
        offsets = (POINTS[window] - point) @ axes(picture.heading).T - (low + high) / 2
        return window, box_distance(offsets, (high - low) / 2)

    def _claim_view(self, picture, point):
        if picture.name not in self._silhouettes:
            solid = picture.sprite.image.getchannel("A").point(lambda alpha: 255 * (alpha > OPAQUE))
            coarse = solid.resize([math.ceil(side / TEXEL) for side in solid.size], Image.Resampling.BOX)
            self._silhouettes[picture.name] = np.argwhere(np.asarray(coarse))
        corner = ((screen.to_pixels(point) - picture.sprite.pivot) / TEXEL + land.BORDER).round().astype(int)
        covered = tuple((self._silhouettes[picture.name] + corner[::-1]).clip(0, np.subtract(land.SHAPE, 1)).T)
        if self._in_view[covered].any() or self._buildings[covered].sum() > MOST_OF_A_BUILDING_HIDDEN:
            return False
        if picture.layer is Layer.BUILDING:
            self._buildings[covered] = True
        return True
