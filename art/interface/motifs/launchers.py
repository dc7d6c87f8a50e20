"""The anti-tank line's weapons, and the ordnance of the strikes."""

from ..figure import Figure, box, disc, line, mark, path, poly, rod, stack
from ..paints import AMBER, CHARCOAL, CYAN, FIRE, GUNMETAL, OLIVE, RED, SAND, SHADE, STEEL, Paint


def _band(x: float, half_height: float, paint: Paint = AMBER) -> Figure:
    return box(x, -half_height, 3, 2 * half_height, paint, 0).flat()


def _sight(x: float, y: float, width: float, height: float, paint: Paint = GUNMETAL) -> Figure:
    return box(x + width - 1, y + 1.5, 4, height - 3, CYAN, 1.5) + box(x, y, width, height, paint, 2)


def _shoulder_tube(paint: Paint) -> Figure:
    return (
        poly("-6,4 1,4 -1,18 -8,17", GUNMETAL)
        + poly("8,4 14,4 14,15 8,15", GUNMETAL)
        + path("M-24 4h12v7q-6 -4 -12 0z", CHARCOAL)
        + box(-32, -6, 52, 12, paint)
        + poly("-39,-9 -30,-6 -30,6 -39,9", GUNMETAL)
        + _band(-22, 6)
        + box(16, -7, 4, 14, STEEL)
    )


def _tripod() -> Figure:
    return rod("M-21 24L-2 5L17 24", 3.8, GUNMETAL) + rod("M-25 24h7M14 24h7", 3, STEEL) + box(-8, -4, 12, 14, STEEL, 2)


def _guided_tube(paint: Paint) -> Figure:
    return (
        path("M24 -5q8 1 11 5q-3 4 -11 5z", RED)
        + box(-28, -5.5, 50, 11, paint)
        + poly("17,-5.5 26,-7.5 26,7.5 17,5.5", paint)
        + box(-31, -7, 5, 14, GUNMETAL)
        + _band(10, 5.5)
    )


def _top_attack_launcher(paint: Paint) -> Figure:
    return (
        box(-28, -8, 56, 16, paint)
        + _band(12, 8)
        + _band(-18, 8)
        + path("M-36 -8l3 -4h6l3 4v16l-3 4h-6l-3 -4z", GUNMETAL)
        + path("M22 -8l3 -4h6l3 4v16l-3 4h-6l-3 -4z", GUNMETAL)
        + rod("M-6 14v7M6 14v7", 4, CHARCOAL)
        + _sight(-11, 1, 22, 14, STEEL)
    )


def flame(x: float, length: float, half_width: float) -> Figure:
    """An exhaust that points left from `x`."""
    bulge = f"q{-length / 3} {-half_width} {-length} {half_width}q{length * 2 / 3} {2 * half_width}"
    return mark(f"M{x} {-half_width}{bulge} {length} {half_width}z", FIRE)


ROCKET_LAUNCHER = (
    rod("M6 -6v-6", 2.6, STEEL) + path("M19 -4l7 -4q9 2 15 8q-6 6 -15 8l-7 -4z", RED) + _shoulder_tube(OLIVE)
)

SCOPED_ROCKET_LAUNCHER = (
    box(-3, -10, 6, 5, GUNMETAL)
    + _sight(-10, -18, 18, 9)
    + box(33, -2.2, 9, 4.4, STEEL, 2)
    + path("M19 -4l4 -6h8l6 7v6l-6 7h-8l-4 -6z", RED)
    + _band(25, 10, STEEL)
    + _shoulder_tube(SAND)
)

GUIDED_LAUNCHER = _tripod() + (_sight(-14, -15, 17, 10, STEEL) + _guided_tube(OLIVE)).at(0, -6, turn=-8)

TWIN_GUIDED_LAUNCHER = _tripod() + (
    _guided_tube(SAND).at(0, -14) + _guided_tube(SAND) + _sight(-20, -14, 18, 14, STEEL)
).at(0, -2, turn=-8)

ROCKET = (
    flame(-22, 14, 3.5)
    + poly("-25,-10 -19,-10 -12,0 -19,10 -25,10", GUNMETAL)
    + box(-23, -4.5, 40, 9, STEEL)
    + path("M15 -4.5q10 0 16 4.5q-6 4.5 -16 4.5z", RED)
    + _band(9, 4.5)
)

MISSILE = (
    flame(-27, 13, 5)
    + poly("-30,-17 -22,-17 -8,0 -22,17 -30,17", GUNMETAL)
    + poly("9,-12 13,-12 21,0 13,12 9,12", GUNMETAL)
    + box(-29, -7, 52, 14, STEEL, 2)
    + path("M21 -7q10 0 15 7q-5 7 -15 7z", RED)
    + _band(2, 7)
    + line("M-27 0h14", 2, SHADE)
)

TOP_ATTACK_LAUNCHER = _top_attack_launcher(OLIVE)

FIRING_TOP_ATTACK_LAUNCHER = _top_attack_launcher(SAND).at(-3, 7, 0.92) + MISSILE.at(9, -15, 0.68, -4)

BOMB = (
    poly("-31,-13 -23,-13 -12,0 -23,13 -31,13 -28,0", GUNMETAL)
    + path("M-24 -3q16 -10 32 -10q16 0 22 13q-6 13 -22 13q-16 0 -32 -10z", OLIVE)
    + _band(12, 12.4)
    + disc(30, 0, 2.6, STEEL)
)

SHELL = path("M-26 -9h28q18 0 28 9q-10 9 -28 9h-28z", STEEL) + _band(-20, 9) + path("M18 -6q8 2 12 6q-4 4 -12 6z", RED)

ROCKET_VOLLEY = stack(ROCKET.at(x, y, 0.72) for x, y in ((-5, -17), (-5, 17), (7, 0)))
