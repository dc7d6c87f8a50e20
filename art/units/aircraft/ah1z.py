"""The gunship: a narrow tandem helicopter with armed stub wings."""
from kit import Model
from kit.materials import GUNMETAL, SOOT, STEEL
from units.aircraft import airframe
from units.aircraft.airframe import CANOPY, airborne, wing
from units.paint import LENS, armour

PAINT = airborne(armour("#4f5e38", "#98906a", size=1.5))
MAST, BLADES, ROTOR_RADIUS = 1.4, 4, 3.9


def body():
    m = Model()
    m.fuselage(
        [
            (-4.7, 0.25, 0.08, 0.14),
            (-1.8, 0.05, 0.28, 0.38),
            (-0.8, 0, 0.48, 0.6),
            (1.2, -0.1, 0.48, 0.52),
            (2.5, -0.2, 0.36, 0.36),
            (3.1, -0.25, 0.14, 0.16),
        ],
        PAINT,
        squareness=3,
    )
    m.prism([(0.65, 0.3), (2.55, 0.05), (2.1, 0.55, 0.6), (1.3, 0.85, 0.6), (0.65, 0.88, 0.6)], 0.8, CANOPY, bevel=0.05)
    m.prism([(-1.3, 0.4), (0.7, 0.4), (0.7, 0.92, 0.7), (0.2, 1.1, 0.6), (-0.8, 1.0, 0.5)], 0.8, PAINT, bevel=0.06)
    m.tube((0, 0, 1), (0, 0, MAST), 0.1, STEEL)
    m.ball((3.15, 0, -0.28), 0.2, GUNMETAL)
    m.ball((3.28, 0, -0.26), 0.1, LENS)
    m.tube((2.3, 0, -0.68), (3.5, 0, -0.68), 0.05, GUNMETAL)
    airframe.skids(m, -0.8, 1.6, 0.75, -1.05)
    airframe.tail_rotor(m, (-5.0, 0.14, 1.25), 0.7)
    airframe.badge(m, (-2.2, 0, 0.42), 0.36)
    with m.at(turn=(90, 0, 0)):
        wing(m, (-3.9, 0.9, 0.2, 0), (-4.8, 0.45, 1.4, 0), PAINT)
    for _ in m.mirrored():
        m.pipe([(1.45, 0.41, 0.2), (1.4, 0.25, 0.83), (1.4, 0, 0.83)], 0.035, PAINT)
        m.fuselage(
            [(-1.5, 0.6, 0.2, 0.2), (-1, 0.55, 0.28, 0.28), (0.1, 0.5, 0.26, 0.26), (0.3, 0.5, 0.18, 0.2)],
            PAINT,
            y=0.52,
        )
        m.tube((-1.4, 0.52, 0.6), (-1.75, 0.62, 0.66), 0.17, SOOT)
        wing(m, (0.4, 0.9, 0.3, -0.05), (0.2, 0.6, 1.7, -0.1), PAINT, 0.16)
        wing(m, (-2.9, 0.55, 0, 0.15), (-3.0, 0.4, 0.95, 0.15), PAINT)
        airframe.rocket_pod(m, (0.15, 0.92, -0.36), 1.25, 0.2)
        for y in (1.38, 1.62):
            airframe.missile(m, (0.2, y, -0.3), 1.2, 0.08)
    return m
