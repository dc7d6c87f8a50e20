"""Ram Tank: a tall tank in ash grey, with a wedge of a turret and a cupola on top."""
from kit import Model
from kit.materials import CANVAS, GUNMETAL, STEEL
from units import fittings as fit
from units.paint import CHARCOAL, RED, TRACK, armour
from units.running_gear import tracks

PAINT = armour("#757b82", "#3a3e45", size=1.0, cover=0.42)
DECK = 1.12


def body():
    m = Model()
    tracks(m, -2.4, 2.35, 1.02, 0.54, 0.86, 6, CHARCOAL)
    m.prism([(-2.25, 0.3), (1.8, 0.3), (2.4, 0.72), (1.3, DECK), (-2.35, DECK)], 1.52, PAINT, bevel=0.05)
    with fit.slope(m, (1.3, DECK), (2.4, 0.72)):
        fit.chevron(m, (0.12, 0, 0), 0.85, RED)
    fit.hatch(m, (1.15, 0, DECK), 0.19, PAINT)
    for _ in m.mirrored():
        m.prism([(-2.2, 0.93), (1.85, 0.93), (2.05, 0.9), (2.05, 0.95), (1.85, 0.99), (-2.2, 0.99)], 0.54, PAINT, 1.0)
        fit.grille(m, (-1.75, 0.36, DECK), 0.9, 0.54, CHARCOAL)
        fit.locker(m, (-1.5, 1.03, 0.99), (0.95, 0.4, 0.17), PAINT)
        fit.locker(m, (0.95, 1.05, 0.99), (0.7, 0.36, 0.13), CHARCOAL)
        m.pipe([(0.4, 1.2, 1.02), (-0.2, 1.14, 1.02), (-0.9, 1.22, 1.02)], 0.028, STEEL)
        m.tube((2.25, 0.5, 0.62), (2.55, 0.5, 0.62), 0.06, GUNMETAL)
    fit.grille(m, (-2.32, 0, 0.78), 0.45, 1.2, CHARCOAL, (0, -97, 0))
    fit.lamps(m, (1.95, 0.62, 1.02), (-2.36, 0.66, 1.02))
    return m


def turret():
    m = Model()
    m.disc((0, 0, DECK), 0.78, 0.08, GUNMETAL)
    fit.faceted_hull(
        m,
        [
            ([(1.1, 0.3), (0.35, 0.85), (-0.6, 0.85), (-1.1, 0.55)], DECK + 0.07),
            ([(1.2, 0.3), (0.35, 0.92), (-0.65, 0.9), (-1.35, 0.6)], 1.42),
            ([(0.85, 0.24), (0.25, 0.64), (-0.6, 0.66), (-1.25, 0.48)], 1.82),
        ],
        PAINT,
    )
    m.ball((1.15, 0, 1.5), (0.26, 0.3, 0.22), CANVAS, squareness=3, rough=0.05)
    fit.cannon(m, (1.2, 0, 1.5), 2.1, 0.08, CHARCOAL, extractor=0.5)
    m.box((1.05, 0, 1.88), (0.3, 0.36, 0.26), CHARCOAL)
    m.disc((1.2, 0, 1.88), 0.1, 0.015, fit.LENS, fit.FORWARD, bevel=0)
    m.lathe((-0.2, -0.3, 1.82), [(0.34, 0), (0.35, 0.14), (0.24, 0.3)], RED, bevel=0.02)
    fit.hatch(m, (-0.22, -0.3, 2.11), 0.16, CHARCOAL)
    m.tube((0.05, -0.3, 1.98), (0.7, -0.3, 2.0), 0.03, GUNMETAL)
    fit.hatch(m, (-0.2, 0.34, 1.82), 0.19, PAINT)
    fit.chevron(m, (-0.9, 0, 1.82), 0.6)
    fit.smoke_launchers(m, (0.6, 0.66, 1.56))
    for _ in m.mirrored():
        for z in (1.42, 1.68):
            m.pipe([(-0.7, 0.88, z), (-1.6, 0.66, z), (-1.7, 0, z)], 0.02, GUNMETAL)
        for x in (-0.35, -0.15, 0.05):
            m.box((x, 0.8, 1.63), (0.16, 0.06, 0.32), TRACK, (33, 0, 0))
    fit.bedroll(m, (-1.5, 0.22, 1.58), 0.7, 0.15)
    fit.jerrycan(m, (-1.48, -0.35, 1.42), turn=90)
    fit.aerial(m, (-1.05, 0.42, 1.82))
    return m
