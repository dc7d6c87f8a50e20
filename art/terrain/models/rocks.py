"""Stones, boulders and cliffs."""
import numpy as np
from scipy.ndimage import gaussian_filter1d

from kit.geometry import circle
from terrain.catalogue import EVERYWHERE, Layer, scenery
from terrain.paints import mottled
from terrain.parts import polar

SANDSTONE = mottled("#c89a68", "#ad744a", "#dfc096", size=0.9, stretch=(9, 9, 0.55), bump=0.7, grime=0.22)
GRANITE = mottled("#96958c", "#74766f", "#b0ad9f", size=1.0, bump=0.8, grime=0.35)
PALE_ROCK = mottled("#c9ae86", "#ab8c66", size=0.8, bump=0.5, grime=0.2)
SAND_CAP = mottled("#cbab78", "#b9935f", "#d6bc8e", size=1.3, bump=0.6, grime=0.15)
TURF_CAP = mottled("#66803c", "#7f9044", "#8b8c7c", size=1.1, bump=0.9, grime=0.3, patch_cover=0.33)
RIM_POINTS = 44


def stone(m, r, at, size):
    m.ball(np.add(at, (0, 0, size * 0.25)), size * np.array((1.15, 0.85, r.rng.uniform(0.6, 0.9))),
           r.local(PALE_ROCK, GRANITE), turn=r.rng.uniform(0, 180), sides=6, rough=0.2, seed=r.rng.integers(999), smooth=0)


def outcrop(m, r, at, radius, height):
    """A flat-topped column of weathered beds, which flares into scree at its foot."""

    def ripple(smoothness):
        values = gaussian_filter1d(r.rng.normal(size=RIM_POINTS), smoothness, mode="wrap")
        return (values - values.mean()) / values.std()

    outline = 1 + 0.11 * ripple(3) + 0.05 * ripple(0.6)
    rings, z = [(outline * 1.2, 0.0)], height * 0.14
    while z < height:
        bed = outline * (1.06 - 0.2 * z / height + r.rng.uniform(-0.035, 0.035)) + 0.025 * ripple(1)
        top = min(z + r.rng.uniform(0.5, 1.2) * r.local(1, 1.6), height)
        rings += [(bed, z), (bed - 0.02 + 0.015 * ripple(0.5), top - 0.07)]
        z = top
    points = [np.column_stack([circle(RIM_POINTS) * radius * reach[:, None], level + 0.06 * ripple(2) * bool(level)])
              for reach, level in rings]
    with m.at(at):
        m.loft(points, r.local(SANDSTONE, GRANITE), bevel=0, smooth=0)
        m.loft([points[-1] * (share, share, 0.2) + (0, 0, height * 0.8 + lift) for share, lift in
                ((0.95, -0.1), (0.86, 0.1), (0.5, 0.22), (0.05, 0.27))], r.local(SAND_CAP, TURF_CAP), bevel=0, smooth=60)


def scree(m, r, radius, count):
    for _ in range(count):
        stone(m, r, polar(radius * r.rng.uniform(0.95, 1.3), r.rng.uniform(150, 390)), r.rng.uniform(0.4, 0.85) ** 2 + 0.1)


@scenery(EVERYWHERE, variants=3, spread=2.6)
def cliff(m, r):
    radius, height = r.pick((4.4, 6.4), (3.9, 5.2), (3.6, 7.4))
    outcrop(m, r, (0, 0.4, 0), radius, height)
    for angle in r.pick((205, 320), (250, 10), (180, 285)):
        outcrop(m, r, polar(radius * 0.8, angle), radius * r.rng.uniform(0.42, 0.55), height * r.rng.uniform(0.4, 0.7))
    scree(m, r, radius * 1.2, 22)


@scenery(EVERYWHERE, variants=3, spread=1.6)
def crag(m, r):
    radius, height = r.pick((2.5, 3.2), (1.9, 4.0), (2.2, 2.0))
    outcrop(m, r, (0, 0, 0), radius, height)
    outcrop(m, r, polar(radius, r.pick(320, 210, 20)), radius * 0.55, height * 0.55)
    scree(m, r, radius * 1.2, 12)


@scenery(EVERYWHERE, variants=4, spread=0.8)
def boulder(m, r):
    size = r.pick(1.3, 1.0, 0.8, 0.65)
    stone(m, r, (0, 0, 0), size)
    for _ in range(4):
        stone(m, r, polar(size * 1.2, r.rng.uniform(150, 390)), size * r.rng.uniform(0.2, 0.55))


@scenery(EVERYWHERE, Layer.FLAT, variants=4, spread=0.3)
def pebbles(m, r):
    for x, y in r.rng.normal(0, 0.55, (r.pick(3, 5, 8, 4), 2)):
        stone(m, r, (x, y, 0), r.rng.uniform(0.1, 0.3))
