"""Seamless ground: an opaque base for each setting, and a transparent overlay that repeats at another pitch."""
import numpy as np

from terrain.noise import clouds, colour, mix, specks, step, sunlight

BASE_SHAPE = (384, 448)
OVERLAY_SHAPE = (384, 432)


def sand(rng):
    shape = BASE_SHAPE
    rows, columns = np.indices(shape) / np.reshape(shape, (2, 1, 1))
    ripples = np.sin(2 * np.pi * (rows * 26 + columns * 17) + 2.6 * clouds(rng, shape, 46, 0.2))
    stony = step(-0.3, 1.2, clouds(rng, shape, 50, 0.5))
    grit = specks(rng, shape, 0.012 * stony + 0.001, 0.9) + 1.8 * specks(rng, shape, 0.0009 * stony, 1.7)
    relief = 0.26 * ripples * step(-0.4, 1.2, clouds(rng, shape, 70)) * (1 - stony) + 0.9 * grit
    relief += 0.42 * clouds(rng, shape, 14, 1.2)
    tone = 1 + 0.55 * sunlight(relief) + 0.02 * clouds(rng, shape, 2)
    return mix(colour("#cdad78"), colour("#a58a68"), grit.clip(0, 1) * 0.6 + stony * 0.12) * tone[..., None]


def grass(rng):
    shape = BASE_SHAPE
    tussocks = clouds(rng, shape, 11, 0.8, stretch=(1.25, 1))
    stalks = clouds(rng, shape, 2, stretch=(1, 2.4))
    turf = mix(colour("#6c8846"), colour("#8a9b53"), step(-1.8, 1.8, clouds(rng, shape, 20, 2) + 0.5 * stalks))
    tone = 1 + 0.4 * sunlight(tussocks * 0.7) + 0.03 * tussocks + 0.06 * stalks
    return turf * tone[..., None]


def patches(rng, dark, light):
    """Ragged darker and lighter islands."""
    shape = OVERLAY_SHAPE
    field = clouds(rng, shape, 60, 3, stretch=(1.25, 1)) + 0.3 * clouds(rng, shape, 3)
    return np.dstack([np.where(field[..., None] > 0, colour(light), colour(dark)), 0.36 * step(0.8, 1.6, abs(field))])
