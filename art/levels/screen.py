"""Where the world appears: on the map picture, and on screens of every supported shape."""
import math

import numpy as np

from kit.projection import PIXELS_PER_POINT, PIXELS_PER_UNIT, TILT

MAP_SIZE = (2276, 1536)
SQUEEZE = math.cos(math.radians(TILT))
PIXELS_PER_HEIGHT = PIXELS_PER_UNIT * math.sin(math.radians(TILT))
ORIGIN = np.array((444.489, 300.001)) * PIXELS_PER_POINT
SCALE = np.array((PIXELS_PER_UNIT, -PIXELS_PER_UNIT * SQUEEZE))
HALF_MAP = np.abs(np.divide(MAP_SIZE, 2) / SCALE)  # world units

# In stage points. Between these three shapes the panels only move away from the map's middle.
SCREENS = {"4:3": (800, 600), "8:5": (800, 500), "16:9": (888, 500)}
PANELS = {(-1, -1): (90, 50), (1, -1): (130, 40), (-1, 1): (144, 76), (1, 1): (90, 32)}  # corner: size
# The HUD as drawn at zoom 1, each part by its corner of the screen (0 left or top, 1 right or bottom), its distance
# from that corner and its size: money and lives, the buttons (as large as a medium screen draws them), the strikes,
# the wave counter, and the column of up to four new-enemy tips under the money.
HUD = {
    "the money panel": ((0, 0), (0, 0), (84, 46)),
    "the buttons": ((1, 0), (0, 0), (155, 45)),
    "the strike panel": ((0, 1), (0, 0), (140, 72)),
    "the wave counter": ((1, 1), (0, 0), (84, 28)),
    "the new-enemy tips": ((0, 0), (4, 54), (50, 212)),
}
WIDE_SCREENS = ("8:5", "16:9")


def to_pixels(point, height=0.0):
    return ORIGIN + np.asarray(point) * SCALE - (0, height * PIXELS_PER_HEIGHT)


def to_world(pixels):
    return (np.asarray(pixels) - ORIGIN) / SCALE


def to_stage(point, size, height=0.0):
    """Where world points appear at zoom 1 on a screen of that size, in stage points from its top left corner."""
    return (to_pixels(point, height) - ORIGIN) / PIXELS_PER_POINT + np.divide(size, 2)


def on_screen(stage_points, size):
    return ((stage_points >= 0) & (stage_points <= size)).all(axis=-1)


def hud_under(stage_points, size, margin=0.0):
    """The parts of the HUD that come within `margin` of a stage point, or of any of an array of them, on a screen of
    that size."""
    points = np.reshape(stage_points, (-1, 2))
    for name, (corner, offset, extent) in HUD.items():
        corner, offset, extent = (np.array(each, float) for each in (corner, offset, extent))
        low = corner * (np.subtract(size, extent)) + (1 - 2 * corner) * offset
        if ((low - margin < points) & (points < low + extent + margin)).all(axis=1).any():
            yield name


def hud_near(stage_point, size, radius):
    """The parts of the HUD that a circle of that radius around a stage point overlaps on a screen of that size."""
    for name, (corner, offset, extent) in HUD.items():
        corner, offset, extent = (np.array(each, float) for each in (corner, offset, extent))
        low = corner * (np.subtract(size, extent)) + (1 - 2 * corner) * offset
        if np.linalg.norm(np.clip(stage_point, low, low + extent) - stage_point) < radius:
            yield name


def obstruction(point, margin, height=0.0):
    """What keeps a square that reaches `margin` points around a world point from being seen; None if nothing does."""
    offset = (to_pixels(point, height) - ORIGIN) / PIXELS_PER_POINT
    for name, size in SCREENS.items():
        half = np.divide(size, 2)
        if (np.abs(offset) + margin > half).any():
            return f"off a {name} screen"
        if any((offset * corner + margin > half - panel).all() for corner, panel in PANELS.items()):
            return f"under the HUD at {name}"
    return None
