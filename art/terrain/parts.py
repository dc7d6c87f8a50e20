"""Pieces that several models are put together from."""
import math

import numpy as np

from kit.geometry import circle
from terrain.paints import OPENING, PLANK, SANDBAG, TIMBER, WHITE, leaf


def polar(radius, degrees, z=0.0):
    return np.array((radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees)), z))


def block(m, x, y, size, material, z=0.0, **options):
    """A box that stands on the height z."""
    m.box((x, y, z + size[2] / 2), size, material, **options)


def facades(m, width, depth):
    """Runs a loop's body on each wall of a block, with x along the wall and -y pointing out; yields its length."""
    for turn, length, reach in ((0, width, depth), (90, depth, width), (-90, depth, width)):
        with m.at(turn=turn), m.at((0, -reach / 2, 0)):
            yield length


def spaced(length, pitch):
    """Even positions along a length that is centred on 0, about `pitch` apart and half of that from its ends."""
    count = max(1, round(length / pitch))
    return (np.arange(count) + 0.5 - count / 2) * length / count


def window(m, x, z, frame=WHITE, shutters=None, size=(0.6, 0.8)):
    m.box((x, 0, z), (size[0] + 0.2, 0.12, size[1] + 0.2), frame, bevel=0)
    m.box((x, 0, z), (size[0], 0.18, size[1]), OPENING, bevel=0)
    if shutters:
        for side in (-1, 1):
            m.box((x + side * (size[0] / 2 + 0.22), 0, z), (0.32, 0.2, size[1] + 0.1), shutters, bevel=0)


def door(m, x, paint, size=(0.95, 1.8), frame=TIMBER):
    block(m, x, 0, (size[0] + 0.3, 0.2, size[1] + 0.15), frame, bevel=0)
    block(m, x, 0, (size[0], 0.28, size[1]), paint, bevel=0)


def gabled(m, size, rise, wall, roof, rng, course=0.42, tile=0.62):
    """Walls of that size under a roof whose ridge runs along x, laid tile by tile so that it catches the light."""
    width, depth, height = size
    with m.at(turn=90):
        half = depth / 2
        m.prism([(-half, 0), (half, 0), (half, height), (0, height + rise), (-half, height)], width, wall, bevel=0.05)
    slope = math.hypot(half, rise) + 0.4
    for _ in m.mirrored():
        with m.at((0, 0, height + rise + 0.1), turn=(math.degrees(math.atan2(rise, half)), 0, 0)):
            m.box((0, -slope / 2, -0.04), (width + 0.55, slope, 0.1), TIMBER, bevel=0)
            for y in spaced(slope, course) - slope / 2:
                row = spaced(width + 0.6, tile * rng.uniform(0.85, 1.15))
                for x in row:
                    m.box(
                        (x, y, 0.07 + rng.uniform(0, 0.025)),
                        ((width + 0.6) / len(row) - 0.02, course * 1.15, 0.06),
                        roof[rng.integers(len(roof))],
                        turn=(-8, 0, 0),
                        bevel=0,
                    )
    m.tube((-width / 2 - 0.32, 0, height + rise + 0.17), (width / 2 + 0.32, 0, height + rise + 0.17), 0.15, roof[-1])


def awning(m, x, y, size, cloths):
    """Striped cloth on four poles, sloping to the front."""
    width, depth, height = size
    stripes = spaced(width, 0.42)
    for index, offset in enumerate(stripes):
        m.box(
            (x + offset, y, height),
            (width / len(stripes), depth, 0.05),
            cloths[index % len(cloths)],
            turn=(11, 0, 0),
            bevel=0,
        )
    for dx, dy in circle(4) * (width, depth) * 0.66:
        m.tube((x + dx, y + dy, 0), (x + dx, y + dy, height + dy * 0.19), 0.06, TIMBER, sides=6)


def lattice(m, stages, material, radius=0.06):
    """A braced square tower through stages of (half width, height)."""
    rings = [[(*corner, z) for corner in circle(4) * half * math.sqrt(2)] for half, z in stages]
    for low, high in zip(rings, rings[1:]):
        for i in range(4):
            m.pipe([low[i], high[i]], radius * 1.5, material)
            m.pipe([low[i], high[i - 1], high[i], low[i - 1]], radius * 0.8, material)


def sandbags(m, course, layers, rng):
    """Bags along `course(t)`, t from 0 to 1, in bond."""
    length = np.linalg.norm(np.diff([course(t) for t in np.linspace(0, 1, 20)], axis=0), axis=1).sum()
    count = round(length / 0.78)
    for layer in range(layers):
        for t in (np.arange(count - layer % 2) + 0.5 + layer % 2 / 2) / count:
            dx, dy, _ = course(t + 0.01) - course(t)
            m.ball(
                course(t) + (0, 0, 0.16 + layer * 0.27),
                (0.43, 0.31 - layer * 0.02, 0.18),
                SANDBAG,
                squareness=3,
                turn=math.degrees(math.atan2(dy, dx)) + rng.uniform(-7, 7),
                sides=10,
            )


def crate(m, x, y, size=0.9, z=0.0, turn=0, paint=PLANK):
    with m.at((x, y, z), turn):
        block(m, 0, 0, (size, size, size * 0.8), paint, bevel=0.04)
        for side in (-1, 1):
            block(m, side * size * 0.33, 0, (0.1, size + 0.06, size * 0.8 + 0.03), TIMBER, bevel=0)


def barrel(m, x, y, paint):
    profile = [
        (0.33, 0),
        (0.33, 0.28),
        (0.37, 0.31),
        (0.33, 0.34),
        (0.33, 0.6),
        (0.37, 0.63),
        (0.33, 0.66),
        (0.35, 0.95),
        (0.29, 0.95),
        (0.29, 0.9),
    ]
    m.lathe((x, y, 0), profile, paint, sides=12)


def wheel(m, x, y, radius, material, width=0.3):
    m.disc((x, y - width / 2, radius), radius, width, material, axis=(0, 1, 0), bevel=0.05)


def facets(m, corners, material):
    """Many separate polygons, given as an array of (polygon, corner, coordinate), in one mesh."""
    corners = np.asarray(corners, float)
    if len(corners):
        m.mesh(corners.reshape(-1, 3), np.arange(corners[..., 0].size).reshape(corners.shape[:2]).tolist(), material)


def foliage(m, centre, radii, colours, rng, leaf_size=0.17):
    """A clump of leaves round a dark core. Colours run from the shaded underside to the sunlit top."""
    radii = np.broadcast_to(radii, 3)
    m.ball(centre, radii * 0.74, leaf(colours[0]), sides=8)
    count = int(7 * radii[0] * radii[1] / leaf_size**2)
    outward = _normalised(rng.normal(size=(count, 3)) + (0, 0, 0.35))
    spots = centre + outward * radii * rng.uniform(0.75, 1.08, (count, 1))
    normals = _normalised(outward + rng.normal(0, 0.42, (count, 3)) + (0, 0, 0.4))
    along = _normalised(np.cross(normals, rng.normal(size=(count, 3)))) * leaf_size * 1.25
    across = np.cross(normals, along) * 0.65
    leaves = np.stack([spots + along, spots + across, spots - along, spots - across], axis=1)
    leaves[..., 2] = leaves[..., 2].clip(0.02)
    tones = np.digitize(outward[:, 2] + rng.normal(0, 0.3, count), np.linspace(-0.5, 1.25, len(colours) + 1)[1:-1])
    for tone, colour in enumerate(colours):
        facets(m, leaves[tones == tone], leaf(colour))


def blades(m, centre, count, height, colours, rng, spread=0.25):
    """A tuft of grass or reeds."""
    for colour in colours:
        roots = np.add(centre, rng.normal(0, spread, (count, 3)) * (1, 1, 0))
        tips = roots + (rng.normal(0, 0.33, (count, 3)) * (1, 1, 0.6) + (0, 0, 1)) * height
        side = _normalised(rng.normal(size=(count, 3)) * (1, 0.5, 0)) * 0.055
        facets(m, np.stack([roots - side, roots + side, tips], axis=1), leaf(colour))


def _normalised(vectors):
    return vectors / np.linalg.norm(vectors, axis=-1, keepdims=True)
