"""Lynx Armoured Car: a small four-wheeler under an outsize gun."""
from kit import Model
from kit.materials import STEEL
from units import fittings as fit
from units.paint import CHARCOAL, RED
from units.running_gear import axles, mudguard, wheel

DECK = 1.12


def body():
    m = Model()
    axles(m, (-1.0, 1.02), 1.56, 0.44, 0.34, RED)
    fit.faceted_hull(
        m,
        [
            ([(1.3, 0.35), (0.6, 0.55), (-0.7, 0.55), (-1.4, 0.4)], 0.34),
            ([(1.68, 0.42), (0.6, 0.78), (-0.7, 0.78), (-1.68, 0.55)], 0.76),
            ([(0.95, 0.36), (0.5, 0.66), (-0.65, 0.66), (-1.35, 0.42)], DECK),
        ],
        CHARCOAL,
    )
    with fit.slope(m, (0.95, DECK), (1.68, 0.76)):
        fit.chevron(m, (0.1, 0, 0), 0.55)
        fit.periscope(m, (-0.3, 0, 0), CHARCOAL, width=0.36)
    fit.grille(m, (-1.08, 0, DECK), 0.36, 0.66, CHARCOAL)
    for _ in m.mirrored():
        for x in (-1.0, 1.02):
            mudguard(m, x, 0.76, 0.44, 0.4, CHARCOAL)
        fit.locker(m, (-1.0, 0.78, 1.0), (0.55, 0.26, 0.12), CHARCOAL)
        fit.rivets(m, (0.7, 0.9, 1.01), (1.3, 0.9, 1.01), 5, STEEL)
    wheel(m, (0, 0.86, 0.72), 0.36, 0.2, RED)
    for x in (-0.15, 0.15):
        fit.jerrycan(m, (x, -0.86, 0.58))
    fit.lamps(m, (1.55, 0.72, 0.88), (-1.62, 0.45, 0.82))
    return m


def turret():
    m = Model()
    m.disc((0, 0, DECK), 0.56, 0.08, STEEL)
    fit.faceted_hull(
        m,
        [
            ([(0.78, 0.28), (0.35, 0.64), (-0.45, 0.62), (-0.95, 0.38)], DECK + 0.07),
            ([(0.55, 0.22), (0.25, 0.5), (-0.4, 0.5), (-0.88, 0.3)], 1.56),
        ],
        RED,
    )
    m.box((0.72, 0, 1.37), (0.3, 0.42, 0.28), CHARCOAL, bevel=0.05)
    fit.cannon(m, (0.8, 0, 1.38), 1.6, 0.068, CHARCOAL, brake=True)
    for _ in m.mirrored():
        fit.hatch(m, (-0.15, 0.25, 1.56), 0.17, CHARCOAL)
    fit.periscope(m, (0.25, 0.2, 1.56), CHARCOAL)
    fit.smoke_launchers(m, (-0.5, 0.53, 1.32), 2)
    fit.bedroll(m, (-0.98, 0, 1.42), 0.75)
    fit.aerial(m, (-0.7, -0.22, 1.56), 0.8)
    return m
