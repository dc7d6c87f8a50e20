"""Jackal IFV: a slab-sided six-wheeler in pale disruptive paint, with a long thin cannon."""
import numpy as np

from kit import Model
from kit.materials import GUNMETAL, STEEL
from units import fittings as fit
from units.paint import BLACK, CHARCOAL, RED, armour
from units.running_gear import axles

PAINT = armour("#c4c8cc", "#7c838c", "#363a42", size=0.75, cover=0.3).but(stretch=(0.7, 1.6, 1))
DECK = 1.42


def body():
    m = Model()
    axles(m, (-1.45, -0.1, 1.25), 1.76, 0.44, 0.36, CHARCOAL)
    m.prism([(-2.15, 0.4), (1.75, 0.4), (2.25, 0.95), (-2.25, 0.95)], 1.4, CHARCOAL)
    m.prism([(-2.28, 0.92), (2.3, 0.92), (2.3, 1.02), (1.35, DECK, 0.88), (-2.2, DECK, 0.88)], 2.05, PAINT, bevel=0.04)
    with fit.slope(m, (1.35, DECK), (2.3, 1.02)):
        m.box((0.24, 0, 0.03), (0.36, 1.6, 0.05), RED)
        fit.chevron(m, (0.24, 0, 0.055), 0.4)
    fit.grille(m, (-1.0, 0, DECK), 0.4, 1.2, CHARCOAL)
    for _ in m.mirrored():
        fit.hatch(m, (1.02, 0.48, DECK), 0.19, PAINT)
        fit.periscope(m, (1.36, 0.48, 1.38), CHARCOAL, width=0.4)
        fit.locker(m, (-1.72, 0.42, DECK), (0.66, 0.6, 0.04), PAINT)
        for z in (0.98, 1.13, 1.28):
            m.pipe([(0.6, 1.1, z), (-2.38, 1.1, z), (-2.38, 0, z)], 0.018, GUNMETAL)
        for x in np.linspace(-2.3, 0.6, 6):
            m.pipe([(x, 1.0, 0.94), (x, 1.1, 0.96), (x, 1.1, 1.3), (x, 0.9, 1.34)], 0.02, GUNMETAL)
    fit.lamps(m, (2.26, 0.88, 1.1), (-2.28, 0.8, 1.15))
    return m


def turret():
    m = Model()
    m.disc((0, 0, DECK), 0.5, 0.07, STEEL)
    fit.faceted_hull(
        m,
        [
            ([(0.68, 0.25), (0.35, 0.56), (-0.68, 0.52)], DECK + 0.06),
            ([(0.42, 0.2), (0.22, 0.46), (-0.62, 0.44)], 1.84),
        ],
        BLACK,
    )
    m.box((0.58, 0, 1.68), (0.4, 0.24, 0.24), RED, bevel=0.04)
    fit.cannon(m, (0.7, 0, 1.69), 1.75, 0.04, GUNMETAL, brake=True)
    fit.hatch(m, (-0.28, -0.16, 1.84), 0.18, RED)
    fit.periscope(m, (0.12, 0.24, 1.86), PAINT, width=0.24)
    fit.smoke_launchers(m, (-0.1, 0.52, 1.62))
    fit.aerial(m, (-0.5, 0.32, 1.84), 0.8)
    return m
