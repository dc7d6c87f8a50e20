"""Weapons that are carried. Each points along x from the right hand, and is a little larger than life."""
import numpy as np

from kit import Model
from kit.materials import GUNMETAL, SOOT, STEEL, WOOD
from units.paint import BRASS, DRAB, LENS, OLIVE, RED, YELLOW
from units.people.figure import Held

FORWARD = (1, 0, 0)
BORE = 0.1  # height of the barrel above the hand
FINE = 0.007  # bevel


def small(paint):
    """Vehicle paint on something hand-sized."""
    return paint.but(dust=0, grime_size=0.06)


def _gun(length, furniture, calibre=0.017, handguard=0.42):
    m = Model()
    m.box((0.07, 0, BORE - 0.01), (0.32, 0.06, 0.09), GUNMETAL, bevel=FINE)
    m.box((-0.01, 0, 0), (0.05, 0.042, 0.13), furniture, (0, 18, 0), bevel=FINE)
    m.prism([(-0.09, 0.12), (-0.34, 0.11), (-0.35, -0.03), (-0.28, -0.02), (-0.09, 0.06)], 0.05, furniture, bevel=FINE)
    m.box(((0.23 + handguard) / 2, 0, BORE - 0.005), (handguard - 0.23, 0.066, 0.075), furniture, bevel=0.014)
    for x in np.arange(0.26, handguard - 0.02, 0.04):
        m.box((x, 0, BORE + 0.005), (0.02, 0.068, 0.014), SOOT, bevel=0)
    m.tube((handguard, 0, BORE), (length, 0, BORE), calibre, GUNMETAL, sides=8)
    m.tube((length - 0.06, 0, BORE), (length, 0, BORE), calibre * 1.45, STEEL, sides=8)
    m.box((handguard + 0.08, 0, BORE + 0.035), (0.03, 0.016, 0.07), GUNMETAL, taper=(0.4, 1), bevel=0)
    m.box((0.08, -0.03, BORE), (0.08, 0.008, 0.025), STEEL, bevel=0)
    return m


def scope(m, at, length, radius):
    profile = [(1.2, -0.5), (1.2, -0.3), (0.8, -0.2), (0.8, 0.15), (1.45, 0.3), (1.45, 0.5)]
    m.lathe(at, [(r * radius, along * length) for r, along in profile], GUNMETAL, FORWARD, 12)
    m.disc(np.add(at, (length / 2, 0, 0)), radius * 1.2, 0.004, LENS, FORWARD, bevel=0)
    m.box(np.add(at, (0, 0, -radius * 1.3)), (length * 0.3, 0.025, radius * 2), GUNMETAL, bevel=0)


def _bipod(m, x):
    for _ in m.mirrored():
        m.pipe([(x, 0, BORE - 0.02), (x + 0.06, 0.1, -0.17)], 0.011, STEEL)


def ammunition_belt(m, at, rounds=9):
    """Hangs from the right of a receiver."""
    for step in range(rounds):
        angle = step / rounds * 1.7
        place = np.add(at, (0, -np.sin(angle) * 0.1, (np.cos(angle) - 1) * 0.12 - step * 0.006))
        m.tube(place - (0.045, 0, 0), place + (0.055, 0, 0), 0.011, BRASS, 0.006, sides=6)


def rifle(length=0.75, furniture=WOOD, sight=False):
    m = _gun(length, furniture)
    m.prism(
        [(0.1, 0.05), (0.18, 0.05), (0.2, -0.05), (0.24, -0.12), (0.17, -0.15), (0.12, -0.06)],
        0.036,
        GUNMETAL,
        bevel=FINE,
    )
    if sight:
        scope(m, (0.09, 0, 0.185), 0.17, 0.024)
        m.tube((0.25, 0, 0.02), (0.52, 0, 0.02), 0.032, GUNMETAL)
    else:
        m.box((0.03, 0, 0.15), (0.16, 0.02, 0.035), GUNMETAL, bevel=FINE)
    return Held(m)


def sniper_rifle(length=1.15, furniture=WOOD, heavy=False):
    m = _gun(length, furniture, 0.024 if heavy else 0.016, 0.62 if heavy else 0.5)
    scope(m, (0.1, 0, 0.195), 0.34, 0.028)
    m.box((0.15, 0, 0.01), (0.13 if heavy else 0.08, 0.04, 0.1), GUNMETAL, bevel=FINE)
    _bipod(m, 0.55)
    if heavy:
        m.box((length, 0, BORE), (0.12, 0.11, 0.05), STEEL, bevel=FINE)
    return Held(m)


def machine_gun(furniture=GUNMETAL):
    m = _gun(0.98, furniture, 0.026, 0.5)
    m.box((0.1, 0, 0.145), (0.26, 0.085, 0.05), GUNMETAL, bevel=FINE)
    m.box((0.13, -0.04, -0.07), (0.15, 0.17, 0.15), small(DRAB), bevel=0.012)
    m.pipe([(0.3, 0, 0.13), (0.3, 0, 0.22), (0.42, 0, 0.22)], 0.012, STEEL)
    ammunition_belt(m, (0.13, -0.04, 0.12))
    _bipod(m, 0.66)
    return Held(m)


def heavy_machine_gun():
    """For a mount: the origin is its trunnion, and the spade grips are 0.42 behind it."""
    m = Model()
    m.box((-0.08, 0, 0.06), (0.52, 0.12, 0.15), GUNMETAL, bevel=0.012)
    m.tube((0.18, 0, 0.06), (0.48, 0, 0.06), 0.05, STEEL)
    for x in np.linspace(0.23, 0.43, 4):
        m.tube((x, -0.051, 0.06), (x, 0.051, 0.06), 0.016, SOOT, sides=6)
    m.lathe((0.48, 0, 0.06), [(0.03, 0), (0.026, 0.52), (0.042, 0.54), (0.046, 0.64)], GUNMETAL, FORWARD, 10)
    m.box((0.02, 0.17, 0), (0.18, 0.22, 0.19), small(DRAB), bevel=0.012)
    ammunition_belt(m, (0.02, -0.06, 0.1), 12)
    for _ in m.mirrored():
        m.pipe([(-0.33, 0.04, 0.12), (-0.42, 0.07, 0.12), (-0.42, 0.07, 0), (-0.33, 0.04, 0)], 0.015, STEEL)
    return m


def launch_tube(rear, front, radius, paint):
    m = Model()
    bore = (0, 0, 0.13 + radius)
    m.lathe(
        bore,
        [
            (radius * 1.25, rear),
            (radius * 1.25, rear + 0.07),
            (radius, rear + 0.12),
            (radius, front - 0.08),
            (radius * 1.18, front - 0.06),
            (radius * 1.18, front),
        ],
        paint,
        FORWARD,
    )
    m.lathe(bore, [(radius * 0.9, rear - 0.003), (radius * 0.9, front + 0.003)], SOOT, FORWARD)
    m.lathe(bore, [(radius * 1.03, front - 0.2), (radius * 1.03, front - 0.16)], small(YELLOW), FORWARD)
    for x in (0, 0.2):
        m.box((x, 0, 0.05), (0.045, 0.04, 0.18), GUNMETAL, bevel=FINE)
    return m


def rocket_grenade():
    m = launch_tube(-0.6, 0.4, 0.045, WOOD)
    m.lathe((0.4, 0, 0.175), [(0.03, 0), (0.1, 0.14), (0.1, 0.22), (0.015, 0.48)], small(RED), FORWARD)
    return Held(m, (0.2, 0, 0))


def rocket_launcher(paint=OLIVE, sight=False):
    m = launch_tube(-0.75, 0.5, 0.068, small(paint))
    m.lathe((0, 0, 0.198), [(0.08, -0.4), (0.08, -0.15)], GUNMETAL, FORWARD)
    if sight:
        scope(m, (0.1, 0.09, 0.28), 0.24, 0.032)
        m.tube((-0.1, -0.09, 0.17), (0.55, -0.09, 0.17), 0.015, GUNMETAL)
    return Held(m, (0.2, 0, 0))


def sight_unit(m, at, size, paint):
    """A box of optics with a large and a small lens."""
    with m.at(at, scale=size):
        m.box((0, 0, 0), (1, 1, 0.7), paint, bevel=0.015)
        for y, radius in ((-0.18, 0.25), (0.3, 0.13)):
            m.tube((0.5, y, 0), (0.66, y, 0), radius * 1.15, GUNMETAL)
            m.tube((0.5, y, 0), (0.67, y, 0), radius * 0.9, LENS)
        m.tube((-0.7, 0, 0.1), (-0.5, 0, 0.1), 0.16, GUNMETAL)


def guided_launcher(paint=OLIVE, sight_size=0.2):
    m = launch_tube(-0.75, 0.5, 0.085, small(paint))
    for x in (-0.78, 0.36):
        m.lathe((x, 0, 0.215), [(0.1, 0), (0.145, 0.03), (0.145, 0.12), (0.1, 0.15)], GUNMETAL, FORWARD, 8, smooth=20)
    sight_unit(m, (0.14, 0.19, 0.16), sight_size, small(paint))
    return Held(m, (0.12, 0.25, 0.03))


def mortar_tube():
    m = Model()
    m.lathe((0, 0, 0), [(0.04, 0), (0.085, 0.06), (0.08, 1.0), (0.1, 1.03), (0.1, 1.12)], small(RED), FORWARD)
    m.tube((1, 0, 0), (1.125, 0, 0), 0.075, SOOT)
    m.tube((0.66, 0, 0), (0.76, 0, 0), 0.1, GUNMETAL)
    return m


def mortar():
    """Set up on its base plate."""
    m = Model()
    m.lathe((0, 0, 0), [(0.26, 0), (0.25, 0.03), (0.08, 0.08)], STEEL, sides=8, smooth=10)
    m.add(mortar_tube(), (0, 0, 0.05), (0, -58, 0))
    for _ in m.mirrored():
        m.pipe([(0.38, 0, 0.65), (0.66, 0.26, 0)], 0.022, GUNMETAL)
    return m
