"""Hornet AA: a low scout car that carries four raised missile boxes."""
from kit import Model
from kit.materials import GUNMETAL, SOOT, STEEL
from units import fittings as fit
from units.paint import BLACK, BONE, CHARCOAL, RED, YELLOW
from units.running_gear import axles, mudguard

DECK = 1.16


def body():
    m = Model()
    axles(m, (-1.15, 1.1), 1.66, 0.42, 0.34, YELLOW)
    fit.faceted_hull(
        m,
        [
            ([(1.45, 0.5), (1.0, 0.64), (-1.8, 0.64)], 0.34),
            ([(2.08, 0.6), (1.4, 0.9), (-1.95, 0.9)], 0.9),
            ([(1.2, 0.55), (1.0, 0.72), (-1.85, 0.72)], DECK),
        ],
        CHARCOAL,
    )
    fit.cabin(m, 0.55, 1.35, 1.3, 1.08, 1.36, CHARCOAL, rake=(0.1, 0.3))
    with fit.slope(m, (1.2, DECK), (2.08, 0.9)):
        for x in (0.0, 0.26):
            fit.chevron(m, (x, 0, 0), 0.55, YELLOW)
    for _ in m.mirrored():
        for x in (-1.15, 1.1):
            mudguard(m, x, 0.88, 0.42, 0.26, BLACK)
        fit.grille(m, (-1.4, 0.34, DECK), 0.5, 0.44, CHARCOAL)
        fit.drum(m, (-1.35, 0.82, 1.12), 0.08, 0.8, STEEL, fit.FORWARD)
        fit.locker(m, (0, 0.9, 0.66), (0.9, 0.18, 0.3), CHARCOAL)
    fit.lamps(m, (1.85, 0.62, 1.03), (-1.95, 0.7, 0.95))
    return m


def turret():
    m = Model()
    m.lathe((0, 0, DECK), [(0.48, 0), (0.46, 0.15), (0.28, 0.5)], CHARCOAL, bevel=0.03, sides=8, smooth=10)
    fit.periscope(m, (0.36, 0, 1.35), CHARCOAL, width=0.3)
    with m.at((-0.1, 0, 1.85), (0, -20, 0)):
        m.tube((0, -0.9, -0.16), (0, 0.9, -0.16), 0.07, GUNMETAL)
        m.lathe((0.05, 0, 0.1), [(0.04, -0.2), (0.06, -0.05), (0.2, 0.08), (0.02, 0.03)], YELLOW, fit.FORWARD)
        m.box((-0.1, 0, -0.12), (0.4, 0.3, 0.36), CHARCOAL)
        for _ in m.mirrored():
            for y in (0.4, 0.78):
                m.box((0.05, y, 0), (1.45, 0.29, 0.28), BONE, bevel=0.03)
                m.box((-0.66, y, 0), (0.06, 0.22, 0.21), SOOT, bevel=0)
                m.lathe((0.77, y, 0), [(0.11, 0), (0.1, 0.14), (0.01, 0.36)], RED, fit.FORWARD, 10)
                for x in (-0.4, 0.5):
                    m.box((x, y, 0), (0.08, 0.31, 0.3), CHARCOAL, bevel=0.01)
    return m
