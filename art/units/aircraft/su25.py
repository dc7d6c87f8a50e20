"""The strike jet: straight wings hung with stores, and an engine at each wing root."""
from kit import Model
from kit.materials import GUNMETAL, SOOT, STEEL
from units.aircraft.airframe import CANOPY, airborne, badge, missile, rocket_pod, wing
from units.fittings import FORWARD
from units.paint import EXHAUST, armour

PAINT = airborne(armour("#66763e", "#b8a877", "#3c4a2c", size=1.7, cover=0.33))


def body():
    m = Model()
    m.fuselage(
        [
            (-4.1, 0.2, 0.08, 0.1),
            (-2.6, 0.12, 0.3, 0.32),
            (-0.5, 0.05, 0.46, 0.5),
            (1.6, 0, 0.46, 0.52),
            (2.8, -0.1, 0.36, 0.38),
            (3.7, -0.2, 0.2, 0.17),
            (4.0, -0.23, 0.08, 0.06),
        ],
        PAINT,
        squareness=2.4,
    )
    m.fuselage(
        [(1.2, 0.45, 0.15, 0.1), (1.7, 0.44, 0.29, 0.32), (2.3, 0.35, 0.28, 0.33), (2.95, 0.2, 0.12, 0.08)], CANOPY
    )
    m.fuselage([(2.2, 0.37, 0.3, 0.345), (2.28, 0.36, 0.3, 0.345)], GUNMETAL)
    m.tube((3.9, 0.08, -0.2), (4.6, 0.08, -0.2), 0.02, STEEL)
    with m.at(turn=(90, 0, 0)):
        wing(m, (-2.1, 1.8, 0.3, 0), (-3.35, 0.6, 1.9, 0), PAINT, 0.08)
    for _ in m.mirrored():
        wing(m, (1.15, 2.1, 0.3, 0.28), (-0.15, 0.8, 3.9, 0.16), PAINT)
        wing(m, (-2.95, 1.05, 0.1, 0.3), (-3.5, 0.5, 1.45, 0.42), PAINT, 0.08)
        m.ball((-0.5, 3.93, 0.16), (0.62, 0.09, 0.08), GUNMETAL)
        m.fuselage(
            [(-1.9, -0.1, 0.3, 0.3), (-1, -0.08, 0.37, 0.4), (1.1, -0.08, 0.35, 0.4), (1.55, -0.08, 0.28, 0.34)],
            PAINT,
            y=0.7,
        )
        m.disc((1.55, 0.7, -0.08), 0.24, 0.01, SOOT, FORWARD, bevel=0)
        m.tube((-1.9, 0.7, -0.1), (-2.25, 0.7, -0.1), 0.3, STEEL, 0.24)
        m.ball((-2.28, 0.7, -0.1), (0.22, 0.18, 0.18), EXHAUST)
        m.pipe([(-0.62, 1.15, 0.3), (-0.76, 3.7, 0.19)], 0.014, GUNMETAL)
        for y in (1.45, 2.05):
            rocket_pod(m, (0.95 - y * 0.3, y, -0.06), 1.3, 0.18)
        for y in (2.65, 3.25):
            missile(m, (1.25 - y * 0.36, y, 0), 1.4, 0.09)
        badge(m, (-0.25, 2.95, 0.27), 0.42)
    return m
