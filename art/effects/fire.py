"""The colour of flame, and the noise that gives flame and smoke their shape."""
from functools import cache

import numpy as np
from scipy import ndimage

NOISE_SIDE = 64
_HEATS = (0, 0.18, 0.38, 0.6, 0.85, 1.2)
_COLOURS = np.array(
    [(0.1, 0.02, 0.01), (0.42, 0.12, 0.04), (0.92, 0.38, 0.06), (1, 0.69, 0.17), (1, 0.9, 0.5), (1, 1, 0.95)]
)


def flame_colour(heat):
    """From a dull red near 0 to white at 1.2."""
    return np.stack([np.interp(heat, _HEATS, channel) for channel in _COLOURS.T], axis=-1).astype(np.float32)


@cache
def _billow_tile():
    rng = np.random.default_rng(1)
    tile = np.zeros((NOISE_SIDE,) * 3, np.float32)
    for width, weight in ((4.5, 1), (2.2, 0.55), (1.1, 0.22)):
        octave = ndimage.gaussian_filter(rng.normal(size=tile.shape), width, mode="wrap")
        tile += weight * np.abs(octave / octave.std())
    return np.pad((tile - tile.mean()) / tile.std(), (0, 1), "wrap")


def billows(x, y, z):
    """Cauliflower noise with a deviation of 1, whose largest lumps are about 1 across."""
    places = np.array(np.broadcast_arrays(x, y, z)) * 12 % NOISE_SIDE
    return ndimage.map_coordinates(_billow_tile(), places, order=1, prefilter=False)
