"""Warlord Tank: the largest thing on the road, black and red behind a toothed dozer blade."""
import numpy as np

from kit import Model
from kit.materials import GUNMETAL, STEEL
from units import fittings as fit
from units.paint import BLACK, BONE, BRIGHT_STEEL, CHARCOAL, RED
from units.people import arms
from units.running_gear import tracks

PAINT = BLACK.but(colour="#2b2d32", edge=0.7)
BLADE = RED.but(patches=("#3a2622",), patch_size=0.16, patch_cover=0.12, stretch=(1, 1, 3), dust=0.15)
DECK = 1.2


def body():
    m = Model()
    tracks(m, -2.7, 2.45, 1.16, 0.66, 0.92, 5, CHARCOAL)
    m.prism([(-2.55, 0.3), (1.9, 0.3), (2.45, 0.75), (1.45, DECK), (-2.65, DECK)], 1.7, PAINT, bevel=0.05)
    with fit.slope(m, (1.45, DECK), (2.45, 0.75)):
        for x in (-0.26, 0.1):
            for y in np.linspace(-0.6, 0.6, 4):
                m.box((x, y, 0.04), (0.32, 0.36, 0.1), CHARCOAL)
    for _ in m.mirrored():
        m.prism([(-2.6, 1.0), (2.1, 1.0), (2.45, 0.8), (2.48, 0.86), (2.12, 1.08), (-2.6, 1.08)], 0.68, PAINT, 1.16)
        for panel, x in enumerate(np.linspace(-2.15, 1.65, 6)):
            m.box((x, 1.53, 0.82), (0.72, 0.08, 0.52), RED if panel % 2 else PAINT, (14, 0, 0))
            fit.rivets(m, (x - 0.25, 1.53, 1.0), (x + 0.25, 1.53, 1.0), 3, BRIGHT_STEEL)
        fit.grille(m, (-1.95, 0.42, DECK), 0.95, 0.6, CHARCOAL)
        fit.drum(m, (-2.82, 0.55, 1.2), 0.26, 0.9, RED)
        fit.locker(m, (1.45, 1.18, 1.08), (0.9, 0.46, 0.12), RED)
        fit.locker(m, (-1.15, 1.22, 1.08), (0.7, 0.4, 0.14), CHARCOAL)
        m.pipe([(-1.7, 1.2, 1.12), (-2.2, 1.2, 1.16), (-2.45, 1.2, 1.5)], 0.1, STEEL)
    fit.lamps(m, (2.1, 1.15, 1.18), (-2.62, 1.25, 0.98), 0.11)
    _blade(m)
    return m


def _blade(m):
    for _ in m.mirrored():
        m.tube((2.0, 0.6, 0.5), (2.68, 0.6, 0.45), 0.1, STEEL)
        with m.at((3.1, 0, 0), 14):
            m.prism(
                [(0.15, 0.08), (-0.12, 0.4), (-0.22, 0.9), (-0.34, 0.9), (-0.28, 0.3), (-0.05, 0.08)], 1.62, BLADE, 0.83
            )
            m.box((-0.28, 0.83, 0.91), (0.17, 1.62, 0.06), BONE)
            for y in np.linspace(0.2, 1.48, 4):
                m.prism([(0.45, 0.06, 0.2), (-0.1, 0.38), (-0.02, 0.08)], 0.2, BRIGHT_STEEL, y, bevel=0.01)


def turret():
    m = Model()
    with m.at(scale=(1.1, 1, 1)):
        dome = [(0.95, 0), (1.08, 0.1), (1.06, 0.28), (0.92, 0.5), (0.62, 0.68), (0.02, 0.75)]
        m.lathe((0, 0, DECK), dome, PAINT.but(bump=0.15), sides=28)
        m.lathe((0, 0, DECK), [(0.93, 0.505), (0.74, 0.625)], RED, sides=28)
    for _ in m.mirrored():
        for angle in (24, 42, 60, 78):
            with m.at(turn=angle):
                m.prism([(0.95, 1.3), (1.36, 1.42), (0.95, 1.68)], 0.3, CHARCOAL)
        fit.hatch(m, (-0.2, 0.36, 1.87), 0.22, CHARCOAL)
    fit.chevron(m, (0.3, 0, 1.93), 0.55, turn=(0, 6, 0))
    m.box((1.12, 0, 1.56), (0.45, 0.5, 0.4), PAINT, bevel=0.08)
    fit.cannon(m, (1.25, 0, 1.56), 2.65, 0.115, PAINT, brake=True, extractor=0.58)
    m.add(arms.heavy_machine_gun(), (-0.05, -0.5, 2.14), (0, -10, -12), 0.85)
    m.tube((-0.05, -0.5, 1.85), (-0.05, -0.5, 2.14), 0.04, GUNMETAL)
    fit.locker(m, (-1.3, 0, 1.32), (0.45, 1.2, 0.34), CHARCOAL)
    fit.smoke_launchers(m, (-0.15, 1.0, 1.52), 4)
    fit.aerial(m, (-0.8, 0.45, 1.7), 1.15, RED)
    return m
