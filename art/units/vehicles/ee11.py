"""Bison Carrier: a boat-nosed six-wheeler in slate blue with a small round turret."""
from kit import Model
from kit.materials import GUNMETAL, STEEL
from units import fittings as fit
from units.paint import BONE, CHARCOAL, RED, armour
from units.running_gear import axles

PAINT = armour("#4c6584", "#34455c", size=1.1)
DECK = 1.34


def body():
    m = Model()
    axles(m, (-1.5, -0.58, 1.05), 1.76, 0.43, 0.34, CHARCOAL)
    fit.faceted_hull(
        m,
        [
            ([(1.5, 0.2), (1.1, 0.62), (0.5, 0.68), (-2.0, 0.68)], 0.36),
            ([(2.35, 0.22), (1.75, 0.8), (0.9, 1.03), (-2.15, 1.03)], 0.94),
            ([(1.05, 0.2), (0.95, 0.6), (0.6, 0.8), (-2.02, 0.8)], DECK),
        ],
        PAINT,
    )
    with fit.slope(m, (1.05, DECK), (2.35, 0.94)):
        fit.chevron(m, (0.22, 0, 0), 0.62, RED)
        fit.chevron(m, (-0.05, 0, 0), 0.62)
        for y in (-0.3, 0, 0.3):
            fit.periscope(m, (-0.6, y, -0.02), PAINT)
    for _ in m.mirrored():
        for x in (-1.62, -0.98):
            fit.locker(m, (x, 0.38, DECK), (0.54, 0.56, 0.03), PAINT)
        for x in (-1.6, -1.0, -0.4):
            m.box((x, 0.92, 1.15), (0.24, 0.05, 0.1), GUNMETAL, (30, 0, 0), bevel=0.01)
        m.box((-0.6, 1.03, 0.94), (3.05, 0.08, 0.08), BONE)
        fit.rail(m, (-1.9, 0.76, DECK), (-0.6, 0.76, DECK))
        m.tube((-2.0, 0.45, 0.55), (-2.25, 0.45, 0.55), 0.17, GUNMETAL)
        m.pipe([(0.3, 0.72, DECK), (0.3, 0.72, 1.55), (0.42, 0.72, 1.58)], 0.05, STEEL)
    m.box((-2.11, 0, 1.0), (0.06, 0.8, 0.6), CHARCOAL, (0, 8, 0))
    fit.aerial(m, (-1.95, -0.7, DECK), 0.8)
    fit.lamps(m, (1.75, 0.62, 1.08), (-2.14, 0.8, 1.05))
    return m


def turret():
    m = Model()
    m.lathe((0, 0, DECK), [(0.5, 0), (0.52, 0.08), (0.36, 0.4)], RED, bevel=0.03, sides=20)
    fit.hatch(m, (-0.05, 0, 1.74), 0.2, CHARCOAL)
    m.box((0.44, 0, 1.55), (0.26, 0.3, 0.22), CHARCOAL, bevel=0.04)
    fit.cannon(m, (0.5, 0, 1.56), 0.85, 0.045, GUNMETAL)
    fit.periscope(m, (0.24, 0.2, 1.68), CHARCOAL, width=0.12)
    return m
