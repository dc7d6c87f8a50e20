"""What is bolted, strapped and painted onto vehicles. `at` is the point on the surface that carries the fitting."""
import math

import numpy as np

from kit.geometry import symmetric
from kit.materials import CANVAS, GUNMETAL, LAMP, SOOT, STEEL, WOOD
from units.paint import BONE, LENS, PANE, RED, TAIL_LAMP

FORWARD = (1, 0, 0)


def slope(m, rear, front):
    """A frame in the middle of a sloping plate, given by two points (x, z) of the side view."""
    (x0, z0), (x1, z1) = rear, front
    return m.at(((x0 + x1) / 2, 0, (z0 + z1) / 2), (0, math.degrees(math.atan2(z0 - z1, x1 - x0)), 0))


def chevron(m, at, size, paint=BONE, turn=0):
    """The enemy's badge, pointing forward."""
    with m.at(at, turn, (size, size, 1)):
        m.slab(symmetric([(0.4, 0), (-0.1, 0.5), (-0.42, 0.5), (0.06, 0)]), 0, 0.012, paint, bevel=0)


def hatch(m, at, radius, paint):
    with m.at(at):
        profile = [(1.12, 0), (1.12, 0.2), (0.95, 0.2), (0.95, 0.34), (0.5, 0.46)]
        m.lathe((0, 0, 0), np.multiply(profile, radius), paint, bevel=0.015)
        m.box((-radius, 0, radius * 0.25), (radius * 0.4, radius * 0.8, radius * 0.4), STEEL, bevel=0.01)
        rail(m, (radius * 0.3, -radius * 0.35, radius * 0.4), (radius * 0.3, radius * 0.35, radius * 0.4), 0.04)


def grille(m, at, length, width, paint, turn=0):
    """Slats across a dark opening."""
    with m.at(at, turn):
        m.box((0, 0, 0), (length, width, 0.03), SOOT, bevel=0)
        for x in np.linspace(-length / 2, length / 2, max(3, round(length / 0.11) + 1)):
            m.box((x, 0, 0.02), (0.045, width + 0.04, 0.04), paint, bevel=0.008)


def rail(m, start, end, height=0.08, material=STEEL):
    m.pipe([start, np.add(start, (0, 0, height)), np.add(end, (0, 0, height)), end], 0.016, material)


def rivets(m, start, end, count, paint):
    for at in np.linspace(start, end, count):
        m.ball(at, 0.025, paint, sides=6)


def lamps(m, front, rear, radius=0.085):
    """Head and tail lamps on both sides, given by the places of the left ones."""
    for _ in m.mirrored():
        m.lathe(front, [(radius * 0.6, -0.1), (radius * 1.15, -0.04), (radius * 1.15, 0.03)], GUNMETAL, FORWARD, 10)
        m.disc(front, radius * 0.9, 0.045, LAMP, FORWARD, bevel=0, sides=10)
        m.box(rear, (0.05, 0.15, 0.09), TAIL_LAMP, bevel=0)


def periscope(m, at, paint, turn=0, width=0.18):
    with m.at(at, turn):
        m.box((0, 0, 0.05), (0.13, width, 0.12), paint, bevel=0.012)
        m.box((0.06, 0, 0.06), (0.025, width * 0.75, 0.055), LENS, bevel=0)


def locker(m, at, size, paint, turn=0):
    length, width, height = size
    with m.at(at, turn):
        m.box((0, 0, height / 2), size, paint)
        m.box((0, 0, height), (length + 0.03, width + 0.03, 0.035), paint, bevel=0.012)
        for x in (-length / 4, length / 4):
            m.box((x, 0, height * 0.85), (0.04, width + 0.06, height * 0.3), STEEL, bevel=0)


def crate(m, at, size, turn=0):
    locker(m, at, size, WOOD, turn)


def jerrycan(m, at, paint=RED, turn=0):
    with m.at(at, turn):
        m.box((0, 0, 0.16), (0.26, 0.13, 0.32), paint)
        rail(m, (-0.09, 0, 0.32), (0.04, 0, 0.32), 0.04, paint)
        m.disc((0.09, 0, 0.32), 0.03, 0.04, STEEL, bevel=0, sides=6)


def drum(m, centre, radius, length, paint, axis=(0, 1, 0)):
    steps = [(1.05, -0.5), (1, -0.46), (1, -0.2), (1.07, -0.17), (1, -0.14)]
    profile = steps + [(r, -along) for r, along in reversed(steps)]
    m.lathe(centre, [(r * radius, along * length) for r, along in profile], paint, axis, smooth=25)


def bedroll(m, centre, length, radius=0.12, material=CANVAS, turn=90):
    with m.at(centre, turn):
        m.ball((0, 0, 0), (radius, radius, length / 2), material, (0, 90, 0), squareness=3)
        for x in (-length / 4, length / 4):
            m.tube((x - 0.02, 0, 0), (x + 0.02, 0, 0), radius * 1.13, GUNMETAL)


def aerial(m, at, height=0.9, pennant=None):
    tip = np.add(at, (-height * 0.15, 0, height))
    m.disc(at, 0.04, 0.1, GUNMETAL, bevel=0, sides=6)
    m.pipe([at, tip], 0.013, GUNMETAL)
    if pennant:
        m.sheet([tip, tip + (-0.5, 0.12, -0.14), tip + (0.03, -0.05, -0.28)], pennant)


def smoke_launchers(m, at, count=3):
    """A fan of grenade cups on each side."""
    for _ in m.mirrored():
        for cup in range(count):
            base = np.add(at, (-cup * 0.11, 0, 0))
            m.tube(base, base + (0.15 - cup * 0.04, 0.1, 0.16), 0.042, GUNMETAL, sides=8)


def cannon(m, breech, length, radius, paint, elevation=0, brake=False, extractor=None):
    """A barrel along x, with a muzzle brake, or a fume extractor at that share of its length."""
    with m.at(breech, (0, -elevation, 0)):
        steps = [(1.5, 0), (1.5, 0.16), (1.2, 0.18), (1, 0.94), (1.18, 0.945), (1.18, 1)]
        m.lathe((0, 0, 0), [(r * radius, along * length) for r, along in steps], paint, FORWARD, 12)
        m.tube((length - 0.1, 0, 0), (length + 0.01, 0, 0), radius * 0.8, SOOT)
        if extractor:
            swell = [(radius, -0.26), (radius * 1.65, -0.18), (radius * 1.65, 0.18), (radius, 0.26)]
            m.lathe((length * extractor, 0, 0), swell, RED, FORWARD, 12)
        if brake:
            m.box((length - radius * 2.2, 0, 0), (radius * 4.2, radius * 3.6, radius * 2.5), GUNMETAL)
            for x in (1.3, 3):
                m.box((length - radius * x, 0, 0), (radius * 0.9, radius * 3.7, radius * 1.5), SOOT, bevel=0)


def cabin(m, rear, front, width, sill, roof, paint, rake=(0.08, 0.3), side_panes=1, glazing=(0.15, 0.85)):
    """A roofed cab with windows all round. `rake` draws the roof in at the rear and the front."""
    low = np.array([(x, y, sill) for x, y in symmetric([(front, width / 2), (rear, width / 2)])])
    high = np.array(
        [(x, y, roof) for x, y in symmetric([(front - rake[1], width * 0.43), (rear + rake[0], width * 0.43)])]
    )
    m.loft([low, high], paint, bevel=0.04, smooth=15)
    for wall, panes in enumerate((side_panes, 1, side_panes, 2)):
        a, b = wall, (wall + 1) % 4
        normal = np.cross(low[b] - low[a], high[a] - low[a])
        lift = normal / np.linalg.norm(normal) * 0.008
        edges = np.linspace(0.04, 0.96, panes + 1)
        for start, end in zip(edges[:-1] + 0.035, edges[1:] - 0.035):
            corners = ((start, glazing[0]), (end, glazing[0]), (end, glazing[1]), (start, glazing[1]))
            m.sheet(
                [_between(_between(low[a], low[b], u), _between(high[a], high[b], u), v) + lift for u, v in corners],
                PANE,
            )


def mirrors(m, at):
    for _ in m.mirrored():
        m.pipe([at, np.add(at, (0, 0.14, 0.08))], 0.014, GUNMETAL)
        m.box(np.add(at, (0, 0.17, 0.12)), (0.04, 0.11, 0.15), GUNMETAL, bevel=0.01)


def bull_bar(m, x, width, bottom, top, material=GUNMETAL):
    m.box((x, 0, bottom), (0.14, width, 0.13), material)
    for _ in m.mirrored():
        m.pipe([(x, width * 0.26, bottom), (x + 0.06, width * 0.24, top), (x + 0.06, 0, top)], 0.032, material)


def faceted_hull(m, levels, paint):
    """Welded plates through levels of (half outline from bow to stern, height)."""
    m.stack([(symmetric(half), z) for half, z in levels], paint, bevel=0.04, smooth=8)


def _between(a, b, share):
    return a + (b - a) * share
