"""Stones, boulders and cliffs."""
import numpy as np
from scipy import ndimage, spatial

from terrain.catalogue import EVERYWHERE, Layer, scenery
from terrain.models.plants import shrub
from terrain.noise import clouds, step
from terrain.paints import mottled
from terrain.parts import polar

SANDSTONE = mottled("#bd8556", "#9c6240", "#d4ad7e", size=0.8, stretch=(9, 9, 0.5), bump=0.6, grime=0.25)
GRANITE = mottled("#9a968a", "#6f726a", "#b8b2a0", size=1.3, bump=0.6, grime=0.3)
PALE_ROCK = mottled("#c2a077", "#a5815a", size=0.8, bump=0.5, grime=0.2)
SAND_CAP = mottled("#c6a06c", "#b58a58", "#d0b280", size=1.6, bump=0.5, grime=0.15)
TURF_CAP = mottled("#5f7a3a", "#788a42", size=1.1, bump=0.9, grime=0.3)
GRID_STEP = 0.09
BLOCK_AREA = 2.6


def stone(m, r, at, size):
    m.ball(
        np.add(at, (0, 0, size * 0.25)),
        size * np.array((1.15, 0.85, r.rng.uniform(0.6, 0.9))),
        r.local(PALE_ROCK, GRANITE),
        turn=r.rng.uniform(0, 180),
        sides=6,
        rough=0.2,
        seed=r.rng.integers(999),
        smooth=0,
    )


def outcrop(m, r, radii, height, level_top=False):
    """A mass of rock that has split into blocks: level beds of sandstone, or tilted and peaked granite."""
    reach = max(radii) * 1.35
    grid = np.dstack(np.meshgrid(*[np.arange(-reach, reach, GRID_STEP)] * 2))
    shape = grid.shape[:2]
    seeds = r.rng.uniform(-reach, reach, (round(4 * reach**2 / BLOCK_AREA), 2))
    distance, nearest = spatial.cKDTree(seeds).query(
        grid + 0.06 * np.dstack([clouds(r.rng, shape, 7) for _ in "xy"]), 2
    )
    block = nearest[..., 0]
    inward = 1 - np.linalg.norm(grid / radii, axis=-1)
    blocky = (
        0.6 * (1 - np.linalg.norm(seeds / radii, axis=1))[block] + 0.4 * inward + 0.025 * clouds(r.rng, shape, 22, 1)
    )
    if r.local(True, level_top):
        z = (
            sum(share * step(at, at + 0.07, blocky) for at, share in ((-0.03, 0.25), (0.13, 0.4), (0.27, 0.35)))
            * height
        )
        z += r.rng.normal(0, 0.1 * (not level_top), len(seeds))[block] * (z > 0.3)
    else:
        tilt = ((grid - seeds[block]) * r.rng.normal((0.1, 0.15), 0.3, seeds.shape)[block]).sum(axis=-1)
        z = step(-0.03, 0.05, blocky) * (height * (0.12 + blocky) * r.rng.uniform(0.8, 1.1, len(seeds))[block] + tilt)
    z -= 0.35 * step(0.16, 0, distance[..., 1] - distance[..., 0]) * step(0.6, 0.35, inward)
    z = ndimage.gaussian_filter(z.clip(0), 0.8) * step(-0.3, -0.15, inward)
    _surface(m, r, grid, z)
    return lambda x, y: z[round((y + reach) / GRID_STEP), round((x + reach) / GRID_STEP)]


def _surface(m, r, grid, z):
    """Soil lies wherever the rock is level enough."""
    slope = ndimage.maximum_filter(np.hypot(*np.gradient(z, GRID_STEP)), 3)
    soil = slope + 0.14 * clouds(r.rng, z.shape, 9, 1) < r.local(0.6, 0.8)
    index = np.arange(z.size).reshape(z.shape)
    quads = np.dstack([index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]])
    raised = z.ravel()[quads].max(axis=-1) > 0.06
    points = np.dstack([grid, z]).reshape(-1, 3)
    for chosen, material in ((soil, r.local(SAND_CAP, TURF_CAP)), (~soil, r.local(SANDSTONE, GRANITE))):
        used, faces = np.unique(quads[raised & chosen[:-1, :-1]], return_inverse=True)
        m.mesh(points[used], faces.reshape(-1, 4).tolist(), material, smooth=50)


def scree(m, r, radii, count):
    for _ in range(count):
        at = polar(r.rng.uniform(0.95, 1.2), r.rng.uniform(150, 390)) * (*radii, 0)
        stone(m, r, at, r.rng.uniform(0.3, 0.8) ** 2 + 0.1)


def _weathered(m, r, radii, height):
    with m.at(turn=r.pick(20, -25, 0, 40)):
        height_at = outcrop(m, r, radii, height)
        scree(m, r, radii, round(radii[0] * 4))
        for x, y in r.rng.uniform(-0.3, 0.3, (round(radii[0] / 1.6), 2)) * radii:
            stone(m, r, (x, y, height_at(x, y)), r.rng.uniform(0.15, 0.4))
        x, y = polar(0.8, r.rng.uniform(200, 300))[:2] * radii
        with m.at((x, y, height_at(x, y))):
            shrub(m, r, 0.45)


@scenery(EVERYWHERE, variants=4, spread=3.1)
def cliff(m, r):
    radii, height = r.pick(((7, 5), 5.4), ((6.2, 4.6), 4.4), ((5, 4.6), 6.2), ((6, 4), 5))
    _weathered(m, r, radii, height * r.local(1, 1.5))


@scenery(EVERYWHERE, variants=3, spread=1.8)
def crag(m, r):
    radii, height = r.pick(((3.4, 2.4), 2.6), ((2.5, 2.2), 3.2), ((3, 2), 1.7))
    _weathered(m, r, radii, height * r.local(1, 1.3))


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
