"""The light helicopter: a glazed egg on skids."""
from kit import Model
from kit.materials import GUNMETAL, STEEL
from units.aircraft import airframe
from units.aircraft.airframe import CANOPY, airborne, wing
from units.paint import OLIVE

PAINT = airborne(OLIVE)
MAST, BLADES, ROTOR_RADIUS = 1.2, 5, 2.9


def body():
    m = Model()
    m.fuselage(
        [
            (-3.5, 0.45, 0.07, 0.08),
            (-1.5, 0.35, 0.17, 0.2),
            (-0.9, 0.15, 0.5, 0.55),
            (-0.1, 0, 0.68, 0.76),
            (0.45, 0, 0.68, 0.74),
        ],
        PAINT,
    )
    m.ball((0.45, 0, -0.02), (1.0, 0.65, 0.71), CANOPY, sides=20)
    m.pipe([(0.45, 0, 0.71), (0.95, 0, 0.6), (1.32, 0, 0.34), (1.47, 0, -0.02)], 0.035, PAINT)
    m.ball((-0.35, 0, 0.7), (0.75, 0.28, 0.25), PAINT)
    m.tube((0, 0, 0.7), (0, 0, MAST), 0.08, STEEL)
    m.box((-0.2, 0, -0.35), (0.35, 2.3, 0.08), GUNMETAL)
    airframe.skids(m, -0.8, 1.0, 0.7, -1.05)
    airframe.tail_rotor(m, (-3.5, 0.16, 0.45), 0.5)
    airframe.badge(m, (-1.75, 0, 0.56), 0.3)
    with m.at(turn=(90, 0, 0)):
        wing(m, (-3.1, 0.45, 0, 0), (-3.35, 0.3, 1.15, 0), PAINT)
    for _ in m.mirrored():
        wing(m, (-3.3, 0.42, 0, 1.15), (-3.35, 0.32, 0.65, 1.15), PAINT)
        airframe.rocket_pod(m, (-0.1, 1.18, -0.45), 0.95, 0.17)
        m.tube((-0.3, 0.85, -0.42), (0.85, 0.85, -0.42), 0.05, GUNMETAL)
    return m
