"""Wheels and tracks."""
import numpy as np
from scipy.spatial import ConvexHull

from kit.geometry import circle
from kit.materials import GUNMETAL, RUBBER, STEEL
from units.paint import TRACK

ACROSS = (0, 1, 0)
TREAD_BLOCKS = 14
LINK_PITCH = 0.17


def wheel(m, at, radius, width, rim, turn=0):
    """A cross-country wheel whose outer face looks along y."""
    half = width / 2
    with m.at(at, turn):
        tyre = [
            (0.55, -half),
            (0.86, -half),
            (0.96, -half * 0.6),
            (0.96, half * 0.6),
            (0.86, half),
            (0.6, half),
            (0.55, half * 0.5),
        ]
        m.lathe((0, 0, 0), [(r * radius, y) for r, y in tyre], RUBBER, ACROSS, sides=20)
        dish = [(0.58, half * 0.4), (0.58, half * 0.95), (0.48, half * 0.95), (0.42, half * 0.6), (0.2, half * 0.7)]
        m.lathe((0, 0, 0), [(r * radius, y) for r, y in dish], rim, ACROSS)
        m.tube((0, 0, 0), (0, half * 1.15, 0), radius * 0.17, GUNMETAL, sides=8)
        for block in range(TREAD_BLOCKS * 2):
            with m.at(turn=(0, block * 180 / TREAD_BLOCKS, 0)):
                m.box(
                    (0, half * (0.48 if block % 2 else -0.48), radius * 0.94),
                    (radius * 0.24, half, radius * 0.12),
                    RUBBER,
                    bevel=0,
                )


def axles(m, positions, track, radius, width, rim):
    """A pair of wheels at each position along x, their centres `track` apart."""
    for x in positions:
        m.tube((x, -track / 2, radius), (x, track / 2, radius), radius * 0.2, GUNMETAL, sides=8)
        for _ in m.mirrored():
            wheel(m, (x, track / 2, radius), radius, width, rim)


def mudguard(m, x, y, radius, width, paint):
    """An angular arch over the wheel of that radius at x."""
    outer = [(-1.35, 1.15), (-0.85, 2.3), (0.85, 2.3), (1.35, 1.4)]
    inner = [(along * 0.88, up - 0.14) for along, up in reversed(outer)]
    m.prism([(x + along * radius, up * radius) for along, up in outer + inner], width, paint, y)


def tracks(m, rear, front, y, width, height, wheel_count, paint):
    """Both tracks, `y` from the centre line: road wheels between a raised idler and sprocket, in a belt of links."""
    end_radius = height * 0.3
    first, last = rear + height * 0.85, front - height * 0.9
    radius = min(height * 0.42, (last - first) / (wheel_count - 1) * 0.47)
    wheels = [(x, radius + 0.05, radius) for x in np.linspace(first, last, wheel_count)]
    wheels += [(x, height - end_radius, end_radius) for x in (rear + end_radius, front - end_radius)]
    for _ in m.mirrored():
        for x, z, r in wheels:
            m.disc((x, y - width * 0.4, z), r, width * 0.8, RUBBER, ACROSS, bevel=0)
            dish = [(r * 0.82, 0), (r * 0.82, 0.04), (r * 0.65, 0.01), (r * 0.3, 0.02), (r * 0.2, 0.09)]
            m.lathe((x, y + width * 0.4, z), dish, paint, ACROSS)
        for x, z, pitch in _links(wheels):
            with m.at((x, y, z), (0, pitch, 0)):
                m.box((0, 0, 0), (LINK_PITCH * 0.8, width, 0.07), TRACK, bevel=0.018)
                m.box((LINK_PITCH / 2, 0, 0), (0.05, width * 1.04, 0.04), STEEL, bevel=0)


def _links(wheels):
    """Evenly spaced places and slopes along a belt drawn tight round the wheels."""
    rims = np.concatenate([circle(24) * (r + 0.02) + (x, z) for x, z, r in wheels])
    belt = rims[ConvexHull(rims).vertices]
    belt = np.vstack([belt, belt[0]])
    distance = np.concatenate([[0], np.linalg.norm(np.diff(belt, axis=0), axis=1).cumsum()])
    stops = np.linspace(0, distance[-1], round(distance[-1] / LINK_PITCH) + 1)
    x, z = (np.interp(stops, distance, belt[:, axis]) for axis in (0, 1))
    return zip((x[1:] + x[:-1]) / 2, (z[1:] + z[:-1]) / 2, -np.degrees(np.arctan2(np.diff(z), np.diff(x))))
