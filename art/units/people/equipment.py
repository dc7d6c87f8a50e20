"""What our soldiers set up on the ground, and the scouts' instruments."""
import numpy as np

from kit import Model
from kit.geometry import circle
from kit.materials import GUNMETAL, SOOT, STEEL
from units.aircraft.airframe import wing
from units.paint import ASH, BONE, DRAB, LENS, TAIL_LAMP, YELLOW
from units.people import arms
from units.people.arms import small
from units.people.figure import Held


def on_tripod(thing, height):
    m = Model()
    m.tube((0, 0, height - 0.2), (0, 0, height), 0.045, STEEL)
    m.disc((0, 0, height - 0.22), 0.085, 0.06, GUNMETAL, bevel=0.01)
    for x, y in circle(3) * (0.25 + height * 0.3):
        hip, foot = np.array((0, 0, height - 0.2)), np.array((x, y, 0))
        m.tube(hip, (hip + foot) / 2, 0.028, small(DRAB))
        m.tube(hip, foot, 0.018, GUNMETAL)
        m.disc(foot, 0.05, 0.02, GUNMETAL, bevel=0)
    return m.add(thing, (0, 0, height))


def missile_launcher(paint, tubes):
    """For a tripod: the tubes lie side by side, with the sight to their right."""
    m = Model()
    m.box((0, 0, 0.05), (0.28, 0.26, 0.14), GUNMETAL)
    for tube in range(tubes):
        m.add(arms.launch_tube(-0.62, 0.72, 0.095, small(paint)), (0, 0.08, tube * 0.22 - 0.02))
    arms.sight_unit(m, (-0.02, -0.19, 0.2), 0.24, small(paint))
    return m


def designator(paint, size, dish=False):
    """For a tripod: a laser sight with its beam."""
    m = Model()
    arms.sight_unit(m, (0, 0, size * 0.35), size, small(paint))
    m.tube((size * 0.6, size * 0.3, size * 0.35), (6, size * 0.3, size * 0.35), 0.006, TAIL_LAMP.but(glow=1.9), sides=6)
    if dish:
        arms.scope(m, (0, -size * 0.2, size * 0.9), size * 0.9, 0.035)
        m.lathe(
            (0, size * 0.3, size * 1.35),
            [(0.02, -0.07), (0.12, -0.02), (0.19, 0.05), (0.02, -0.03)],
            small(BONE),
            (1, -0.4, 0.4),
        )
        m.pipe([(0, size * 0.3, 0), (-0.05, size * 0.33, size * 1.3)], 0.014, GUNMETAL)
    return m


def spotting_scope():
    m = Model()
    arms.scope(m, (0.05, 0, 0.09), 0.55, 0.055)
    return m


def binoculars():
    m = Model()
    for y in (0.06, 0.16):
        arms.scope(m, (0.03, y, 0.03), 0.21, 0.033)
    return Held(m, (0, 0.22, 0))


def console():
    m = Model()
    m.box((0.03, 0.15, 0.02), (0.22, 0.32, 0.04), GUNMETAL, bevel=0.012)
    m.box((0.03, 0.15, 0.04), (0.17, 0.22, 0.006), LENS.but(glow=1.2), bevel=0)
    for y in (0.03, 0.27):
        m.pipe([(0.13, y, 0.02), (0.2, y, 0.26)], 0.007, GUNMETAL)
    return Held(m, (0, 0.3, 0))


def glider_drone():
    m = Model()
    paint = small(BONE)
    m.fuselage(
        [
            (-0.62, 0.09, 0.012, 0.012),
            (-0.15, 0.07, 0.025, 0.03),
            (0.05, 0.05, 0.06, 0.065),
            (0.25, 0.05, 0.05, 0.05),
            (0.33, 0.05, 0.02, 0.02),
        ],
        paint,
    )
    m.ball((0.22, 0, -0.01), 0.04, LENS)
    m.box((0.34, 0, 0.05), (0.01, 0.025, 0.24), GUNMETAL, (30, 0, 0), bevel=0)
    for _ in m.mirrored():
        wing(m, (0.16, 0.22, 0, 0.12), (0.13, 0.18, 0.52, 0.14), paint)
        wing(m, (0.13, 0.18, 0.52, 0.14), (0.08, 0.1, 0.68, 0.2), small(YELLOW))
        wing(m, (-0.5, 0.13, 0, 0.09), (-0.55, 0.08, 0.18, 0.22), small(YELLOW))
    return Held(m)


def rotor_drone():
    m = Model()
    m.ball((0, 0, 0), (0.22, 0.14, 0.08), small(ASH), squareness=3)
    arms.sight_unit(m, (0.1, 0, -0.13), 0.12, GUNMETAL)
    for x, y in circle(4) * 0.42:
        m.pipe([(0, 0, 0), (x, y, 0.04), (x * 0.9, y * 0.9, -0.14)], 0.018, GUNMETAL)
        m.disc((x, y, 0.02), 0.04, 0.07, small(YELLOW), bevel=0.008)
        m.disc((x, y, 0.09), 0.22, 0.002, SOOT.but(opacity=0.16), bevel=0, sides=24)
        m.box((x, y, 0.1), (0.44, 0.03, 0.006), GUNMETAL, x * 200 + y * 90, bevel=0)
    return m
