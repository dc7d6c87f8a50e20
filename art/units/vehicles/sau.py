"""Siege Howitzer: a huge barrel raised over an open tracked chassis. The whole vehicle turns to aim."""
from kit import Model
from kit.materials import GUNMETAL, RUBBER, STEEL
from units import fittings as fit
from units.paint import BONE, BRASS, BRIGHT_STEEL, CHARCOAL, RED, armour
from units.people import poses
from units.people.enemies import CREW_DRESS
from units.people.figure import figure
from units.running_gear import tracks

PAINT = armour("#7e2a1e", "#2c2d31", size=0.9, cover=0.42)
PLATFORM = 1.0


def body():
    m = Model()
    tracks(m, -2.1, 2.3, 1.02, 0.54, 0.8, 5, CHARCOAL)
    m.prism([(-2.0, 0.3), (1.9, 0.3), (2.3, 0.75), (2.0, PLATFORM), (-2.0, PLATFORM)], 1.5, PAINT, bevel=0.05)
    fit.hatch(m, (1.6, 0.45, PLATFORM), 0.19, CHARCOAL)
    fit.grille(m, (1.4, -0.4, PLATFORM), 0.9, 0.5, CHARCOAL)
    m.prism([(-2.2, 0.95), (-2.32, 1.0), (-2.62, 0.6), (-2.68, 0.2), (-2.48, 0.55)], 2.3, STEEL)
    gunner = figure(CREW_DRESS, poses.SEATED.but(hands=((0.42, 0.15, 0.8), (0.42, -0.15, 0.8))))
    for _ in m.mirrored():
        m.box((0, 1.0, 0.93), (4.0, 0.56, 0.12), PAINT)
        fit.locker(m, (1.3, 1.04, PLATFORM), (0.9, 0.38, 0.16), CHARCOAL)
        m.tube((-1.7, 0.8, 1.05), (-2.45, 0.8, 0.75), 0.06, BRIGHT_STEEL)
        m.prism([(-1.4, PLATFORM), (0.1, PLATFORM), (-0.45, 1.75), (-0.95, 1.75)], 0.16, CHARCOAL, 0.42, bevel=0.04)
        m.disc((-0.7, 0.5, 1.55), 0.16, 0.06, RED, (0, 1, 0))
        m.box((-1.35, 0.95, 1.12), (0.32, 0.34, 0.24), RUBBER)
        m.add(gunner, (-1.35, 0.95, PLATFORM), scale=0.68)
        for y in (0.85, 1.1):
            m.lathe((-0.35, y, 1.11), [(0.105, 0), (0.105, 0.45), (0.07, 0.62), (0.01, 0.75)], BRASS, fit.FORWARD, 10)
    fit.lamps(m, (2.2, 0.6, 0.95), (-2.03, 1.1, 0.93))
    _howitzer(m)
    return m


def _howitzer(m):
    with m.at((-0.7, 0, 1.55), (0, -24, 0)):
        m.box((0.25, 0, -0.14), (2.0, 0.6, 0.3), PAINT, bevel=0.05)
        m.box((-0.7, 0, 0.1), (0.5, 0.52, 0.5), GUNMETAL, bevel=0.06)
        fit.cannon(m, (-0.5, 0, 0.12), 4.1, 0.15, BONE.but(colour="#b9bcbd"), brake=True)
        for x in (2.3, 2.55):
            m.tube((x, 0, 0.12), (x + 0.14, 0, 0.12), 0.172, RED)
        for _ in m.mirrored():
            m.tube((-0.3, 0.26, 0.28), (0.9, 0.26, 0.28), 0.085, CHARCOAL)
            m.tube((0.9, 0.26, 0.28), (1.3, 0.26, 0.28), 0.045, BRIGHT_STEEL)
