"""Aircraft and guns of the strikes, and the enemy's machines in side view."""

from ..figure import Figure, box, disc, line, mark, oval, path, poly, rod, stack
from ..paints import AMBER, CHARCOAL, CYAN, GUNMETAL, INK, OLIVE, RED, SAND, SHADE, STEEL


def _wheel(x: float, y: float, radius: float) -> Figure:
    return disc(x, y, radius, CHARCOAL) + disc(x, y, radius * 0.5, STEEL)


def _wheels(*positions: float, radius: float = 7) -> Figure:
    return stack(_wheel(x, 20 - radius, radius) for x in positions)


def _tracks(half_length: float, wheels: int) -> Figure:
    step = (2 * half_length - 14) / (wheels - 1)
    road_wheels = stack(disc(7 - half_length + step * index, 13, 4, STEEL) for index in range(wheels))
    return box(-half_length, 6, 2 * half_length, 14, CHARCOAL, 7) + road_wheels


def _gun(x: float, y: float, length: float, calibre: float, elevation: float = 0) -> Figure:
    barrel = box(0, -calibre / 2, length, calibre, STEEL) + box(length - 5, -calibre / 2 - 1, 6, calibre + 2, GUNMETAL)
    return barrel.at(x, y, turn=-elevation)


JET = (
    (
        box(12, -8, 4, 16, RED, 2)
        + box(20, -2, 3.6, 13, RED, 2)
        + poly("0,-10 31,7 31,13 0,10", STEEL)
        + poly("0,17 14,26 14,30 0,27", GUNMETAL)
        + box(3, -7, 6, 27, GUNMETAL, 3)
    ).mirrored()
    + path("M0 -33q5 8 5 20v30l-3 13h-4l-3 -13v-30q0 -12 5 -20z", STEEL)
    + oval(0, -16, 2.8, 6.5, CYAN)
)

HOWITZER = (
    rod("M-3 10L-29 21", 5.5, OLIVE)
    + poly("-33,16 -28,17 -26,26 -31,25", GUNMETAL)
    + (_gun(-14, 0, 54, 6.5) + box(-10, 2, 30, 5, GUNMETAL, 2) + box(-18, -5.5, 15, 11, GUNMETAL, 2)).at(-2, 0, 1, -36)
    + poly("-4,-16 2,-17 13,6 12,14 3,12", OLIVE)
    + _wheel(0, 14, 12)
    + disc(0, 14, 2.2, AMBER)
)

ROCKET_TRUCK = (
    rod("M-2 6L-6 -8", 3.5, STEEL)
    + (
        stack(path("M16 -2.6q7 0 10 2.6q-3 2.6 -10 2.6z", RED).at(0, y) for y in (-6, 0, 6))
        + stack(box(-20, y - 3, 38, 6, STEEL) for y in (-6, 0, 6))
        + box(-13, -10, 4, 20, OLIVE)
        + box(7, -10, 4, 20, OLIVE)
    ).at(-8, -11, turn=-28)
    + box(-29, 7, 56, 8, OLIVE)
    + path("M12 -4h11l7 10v9h-18z", OLIVE)
    + poly("16,-1 22,-1 26,6 16,6", CYAN)
    + _wheels(-20, -6, 20).at(0, 4)
)

QUAD_BIKE = (
    rod("M13 -2L7 -14h-6", 3, STEEL)
    + box(-21, -8, 20, 6, CHARCOAL, 3)
    + path("M-29 2l5 -6h22l5 -4h9l15 6l3 6l-18 -1l-5 9h-14l-5 -9z", RED)
    + _wheels(-18, 18, radius=10)
    + disc(22, -3, 2.4, AMBER)
)

GUN_JEEP = (
    rod("M-16 -2v-12", 3, GUNMETAL)
    + _gun(-14, -17, 24, 3, 8)
    + box(-25, -20, 14, 7, GUNMETAL)
    + path("M-31 -2h26v-9h14l8 9l14 3v11h-62z", SAND)
    + poly("-1,-8 8,-8 13,-2 -1,-2", CYAN)
    + line("M-28 3h18", 2.6, RED)
    + _wheels(-18, 19, radius=8)
)

LORRY = (
    box(-31, -18, 40, 24, SAND, 5)
    + line("M-20 -16v18M-10 -16v18M0 -16v18", 1.4, SHADE)
    + box(-31, 3, 44, 8, GUNMETAL)
    + path("M11 -12h12l5 11l4 2v10h-21z", RED)
    + poly("15,-8.5 21,-8.5 24,-1 15,-1", CYAN)
    + _wheels(-22, -8, 21)
)

ARMOURED_CAR = (
    _gun(4, -13, 27, 3.6)
    + poly("-14,-6 -11,-18 5,-18 11,-6", STEEL)
    + poly("-27,3 -21,-7 15,-7 28,2 23,12 -24,12", SAND)
    + line("M-4 0h8", 3, RED)
    + _wheels(-15, 15, radius=9)
)

CARRIER = (
    _gun(4, -15, 20, 2.8, 6)
    + path("M-8 -9l3 -9h10l4 9z", STEEL)
    + poly("-32,-2 -28,-10 16,-10 33,1 25,12 -30,12", OLIVE)
    + line("M-23 -4h4M-13 -4h4M-3 -4h4M13 -4h6", 2.4, INK)
    + _wheels(-20, -2, 17, radius=8)
)

LIGHT_TANK = (
    _gun(4, -9, 22, 3.6)
    + poly("-13,-2 -10,-15 4,-15 9,-2", STEEL)
    + _tracks(25, 4)
    + poly("-25,8 -22,-3 14,-3 26,8", OLIVE)
)

TANK = (
    _gun(4, -10, 29, 4.4)
    + box(-13, -21, 10, 6, GUNMETAL, 2)
    + poly("-23,-7 -21,-16 2,-17 12,-11 9,-2 -15,-2", STEEL)
    + _tracks(30, 5)
    + poly("-31,9 -29,-3 17,-3 31,6 30,9", SAND)
    + line("M-13 -10h8", 3, RED)
)

SIEGE_GUN = (
    _gun(-14, -4, 46, 6.5, 27)
    + poly("-25,0 -23,-14 -10,-17 -2,0", STEEL)
    + _tracks(30, 5)
    + poly("-31,9 -31,-1 21,-1 31,9", OLIVE)
)

HEAVY_TANK = (
    _gun(4, -13, 29, 5.5)
    + rod("M-20 -14l-3 -12", 1.6, STEEL)
    + box(-10, -25, 11, 6, GUNMETAL, 2)
    + path("M-24 -4q0 -17 19 -17t19 17z", STEEL)
    + mark("M-11 -20.2l6 -0.8v17h-6z", RED)
    + _tracks(29, 5)
    + poly("-31,12 -30,-5 18,-5 27,4 26,12", RED)
    + line("M-17 0v10M-3 0v10M11 0v10", 1.3, SHADE)
    + path("M27 0h5q-2 11 3 20h-8z", GUNMETAL)
)

_TRACK_FRONT = box(19, 3, 12, 23, CHARCOAL, 2.5) + stack(line(f"M20.5 {y}h9", 1, GUNMETAL) for y in range(9, 25, 3))
_HULL_FITTINGS = (
    poly("17,1 31,1 33,7 17,7", RED)
    + box(12, 1.5, 6, 4.5, CHARCOAL)
    + disc(15, 3.7, 1.5, AMBER)
    + rod("M11 14v4", 1.8, STEEL)
    + stack(disc(x, 10, 0.6, STEEL).flat() for x in (2.5, 7.5, 12.5, 17))
)
_TURRET_CHEEK = (
    stack(rod(f"M19 {y}l5 -3", 2, GUNMETAL) for y in (-12, -9, -6))
    + poly("0,-18 13,-18 21,-10 19,-3 0,-3", GUNMETAL)
    + poly("7,-14 15,-14 19,-9.5 17.5,-5 7,-5", CHARCOAL)
    + mark("M10 -14h2.5l3 9h-2.5z", RED)
)

# Detailed enough to be shown large.
ONCOMING_TANK = (
    rod("M-15 -16l-2 -15", 0.7, STEEL)
    + box(3, -22.5, 10, 6, CHARCOAL, 1.5)
    + line("M5.5 -20h1.5M9 -20h1.5", 1.2, AMBER)
    + rod("M8 -23v-3m-3 0l10 -1.5", 1.3, GUNMETAL)
    + box(-12, -21.5, 6, 5, CHARCOAL)
    + box(-11, -20.5, 4, 2, RED, 0.5)
    + _TRACK_FRONT.mirrored()
    + poly("-20,9 20,9 17,21 -17,21", CHARCOAL)
    + poly("-24,-3 24,-3 28,2 20,12 -20,12 -28,2", GUNMETAL)
    + box(-5, -1, 10, 3.5, CHARCOAL)
    + line("M-3 0.7h6", 1, AMBER)
    + (_HULL_FITTINGS + _TURRET_CHEEK).mirrored()
    + box(-6.5, -16.5, 13, 12.5, CHARCOAL, 2.5)
    + disc(0, -11, 5.2, STEEL)
    + disc(0, -11.3, 3.3, INK).flat()
)
