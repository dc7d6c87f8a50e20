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


def to_pixels(point, height=0.0):
    return ORIGIN + np.asarray(point) * SCALE - (0, height * PIXELS_PER_HEIGHT)


def to_world(pixels):
    return (np.asarray(pixels) - ORIGIN) / SCALE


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
