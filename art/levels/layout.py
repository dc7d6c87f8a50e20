"""What a battle is fought on: roads and locations. Drawn pieces and driven paths both come from the same cells."""
import math
from collections import defaultdict
from dataclasses import dataclass

import numpy as np

from kit.projection import PIXELS_PER_UNIT
from levels import screen
from levels.source import SourceError
from terrain.models.military import KNOLL_HEIGHT
from terrain.road_pieces import CELL_PIXELS, bend, bend_radius, bezier

CELL = CELL_PIXELS / PIXELS_PER_UNIT
SAMPLE_STEP = 0.2
SPAWN_BEYOND_MAP = 3  # units appear out of sight
ROAD_BEYOND_MAP = 6
MARKER_MARGIN = 30  # stage points: a wave marker's ring, as it swells
MARKER_SPACING = 7
MARKER_PITCH = 60  # stage points between the middles of two markers, whose rings must not touch
HIGH_GROUND_RANGE = 1.25


@dataclass(frozen=True)
class Location:
    position: np.ndarray
    height: float
    range_factor: float


@dataclass(frozen=True)
class Road:
    """One way from an entry to a base. Each sector is an end point, or two control points and an end point."""

    name: str
    start: np.ndarray
    sectors: list

    def samples(self):
        """Evenly spaced points along it."""
        points = [self.start]
        for sector in self.sectors:
            points += list(
                bezier([points[-1], *sector], np.linspace(0, 1, 24)[1:, None]) if len(sector) > 1 else sector
            )
        return resampled(points, SAMPLE_STEP)

    def in_view(self):
        """The first point at which the road is in full view, away from the corners, and the way back from there."""
        samples = self.samples()
        index = next(i for i in range(1, len(samples)) if not screen.obstruction(samples[i], MARKER_MARGIN))
        return samples[index], unit(samples[index - 1] - samples[index])

    def marker(self, others=()):
        """The first point from there at which a wave's marker is clear of the HUD and of the other markers."""
        samples = self.samples()
        seen = self.in_view()[0]
        start = next(i for i in range(len(samples)) if np.array_equal(samples[i], seen))
        index = next(i for i in range(start, len(samples)) if marker_fits(samples[i], [each for each, _ in others]))
        return samples[index], unit(samples[index - 1] - samples[index])

    def arrival(self):
        """Its last point and direction."""
        before, end = self.samples()[-2:]
        return end, unit(end - before)


def marker_fits(point, others):
    """A marker there is in full view on every screen and its ring touches no other marker's."""
    return not screen.obstruction(point, MARKER_MARGIN) and all(
        not any(screen.hud_under(screen.to_stage(point, size), size, MARKER_MARGIN)) for size in screen.SCREENS.values()
    ) and all(math.dist(*screen.to_stage([point, other], (0, 0))) >= MARKER_PITCH for other in others)


def unit(vector):
    return vector / np.linalg.norm(vector)


def left_of(line):
    """The unit vector to the left at each point of a line."""
    left = np.gradient(line, axis=0) @ ((0, 1), (-1, 0))
    return left / np.linalg.norm(left, axis=1, keepdims=True)


def resampled(points, pitch):
    """Points at equal distances of about `pitch` along a line through the given ones, both ends included."""
    points = np.asarray(points, float)
    lengths = np.concatenate([[0], np.linalg.norm(np.diff(points, axis=0), axis=1).cumsum()])
    wanted = np.linspace(0, lengths[-1], round(lengths[-1] / pitch) + 1)
    return np.column_stack([np.interp(wanted, lengths, points[:, axis]) for axis in (0, 1)])


class Layout:
    def __init__(self, source):
        self.source = source
        cos, sin = math.cos(math.radians(source.turn)), math.sin(math.radians(source.turn))
        self._cell_axes = np.array([(cos, -sin), (-sin, -cos)]) * CELL
        self.arms = defaultdict(set)  # for each road cell, the directions in which roads leave it
        corners = {name: self._led_in(np.array(cells)) for name, cells in source.roads.items()}
        for cells in corners.values():
            self._link(cells)
        self.roads = [self._road(name, cells) for name, cells in corners.items()]
        self.markers = []
        for road in self.roads:
            self.markers.append(road.marker(self.markers))
        self.locations = [Location(self.to_world(cell), 0, 1) for cell in source.locations]
        self.locations += [
            Location(self.to_world(cell), KNOLL_HEIGHT, HIGH_GROUND_RANGE) for cell in source.high_locations
        ]
        self.lanes = {"00": 0} | {
            f"{side}{tenths:02}": sign * tenths / 10 for tenths in source.lanes for side, sign in (("L", 1), ("R", -1))
        }

    def to_world(self, cell):
        return np.asarray(cell) @ self._cell_axes

    def grid_offset(self):
        """The origin of the grid, in pixels before the turn, that puts cell 0,0 in the middle of the map."""
        return -screen.to_world((0, 0)) @ np.linalg.inv(self._cell_axes) * CELL_PIXELS

    def bases(self):
        """Each point at which roads end, with the mean direction in which they arrive."""
        arrivals = defaultdict(list)
        for end, direction in (road.arrival() for road in self.roads):
            arrivals[tuple(end.round(2))].append(direction)
        return [(np.array(end), np.mean(directions, axis=0).round(3)) for end, directions in arrivals.items()]

    def _beyond_map(self, cell, direction, margin, pitch):
        while (np.abs(self.to_world(cell)) < screen.HALF_MAP + margin).all():
            cell = cell + direction * pitch
        return cell

    def _led_in(self, corners):
        outward = np.sign(corners[0] - corners[1])
        return np.array([self._beyond_map(corners[1] + outward, outward, ROAD_BEYOND_MAP, 1), *corners[1:]])

    def _link(self, corners):
        for start, end in zip(corners, corners[1:]):
            direction = np.sign(end - start)
            if np.abs(direction).sum() != 1:
                raise SourceError(f"{self.source.id}: the road from {start} to {end} does not follow the grid")
            for index in range(np.abs(end - start).sum()):
                self.arms[tuple((start + direction * index).tolist())].add(tuple(direction.tolist()))
                self.arms[tuple((start + direction * (index + 1)).tolist())].add(tuple((-direction).tolist()))

    def _road(self, name, corners):
        sectors = []
        for before, corner, after in zip(corners, corners[1:], corners[2:]):
            radius = bend_radius(len(self.arms[tuple(corner)]))
            curve = self.to_world(corner + bend(np.sign(before - corner), np.sign(after - corner), radius))
            sectors += [curve[:1], curve[1:]]
        outward = np.sign(corners[0] - corners[1])
        start = self._beyond_map(corners[1] + outward * 1.5, outward, SPAWN_BEYOND_MAP, 0.1)
        return Road(name, self.to_world(start), [*sectors, self.to_world(corners[-1:])])
