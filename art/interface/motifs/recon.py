"""The recon line's instruments."""

from ..figure import Figure, arc_data, box, disc, line, mark, oval, path, poly, ring, rod, stack
from ..paints import AMBER, BLUE, CHARCOAL, CYAN, GLINT, GUNMETAL, INK, OLIVE, RED, SAND, SHADE, STEEL, WHITE, shaded

BEAM = shaded("#ff5a3c")


def lens(radius: float) -> Figure:
    return (
        disc(0, 0, radius, STEEL) + disc(0, 0, radius * 0.72, CYAN) + line(arc_data(radius * 0.45, 290, 350), 2, WHITE)
    )


def signal(count: int) -> Figure:
    """Radio waves going up from the origin."""
    return stack(rod(arc_data(7 + 6.5 * index, -42, 42), 2.8, CYAN) for index in range(count))


def _stand() -> Figure:
    return rod("M-17 25L0 3L17 25", 3.4, GUNMETAL) + box(-4.5, -3, 9, 11, STEEL, 2)


def _laser_spot(x: float, y: float) -> Figure:
    return (path("M0 -9l2 7l7 2l-7 2l-2 7l-2 -7l-7 -2l7 -2z", RED) + disc(0, 0, 2.2, WHITE).flat()).at(x, y)


BINOCULARS = (
    box(-8, -11, 16, 14, GUNMETAL, 2)
    + (box(8, -23, 12, 8, GUNMETAL, 2) + path("M6 -17h16l7 24h-26z", OLIVE) + lens(13).at(16, 8)).mirrored()
    + box(-3.5, -15, 7, 9, STEEL, 2)
)

RADIO = (
    rod("M-7 -8v-22", 3, GUNMETAL)
    + box(3, -15, 7, 6, STEEL)
    + box(-13, -11, 26, 41, OLIVE, 4)
    + box(-8.5, -6, 17, 10, AMBER)
    + line("M-7 11h14M-7 17h14M-7 23h14", 2.4, INK)
)

SPOTTING_SCOPE = (
    _stand().at(5)
    + (
        rod("M-15 -2l-8 -7", 6, GUNMETAL)
        + path("M-18 -5h16l14 -5h12v20h-12l-14 -5h-16z", SAND)
        + box(-5, -6.5, 5, 13, GUNMETAL)
        + oval(24, 0, 5, 11, STEEL)
        + oval(25, 0, 3, 8, CYAN)
    ).at(3, -10, turn=-10)
    + RADIO.at(-22, 11, 0.55)
)

_ROTOR = box(21, -11, 7, 13, GUNMETAL, 2) + oval(24.5, -13, 11, 2.6, STEEL) + disc(24.5, -13, 2.2, AMBER)

QUADCOPTER = (
    (rod("M8 0L24 -2", 4.5, STEEL) + rod("M9 5l7 8v7", 2.8, GUNMETAL) + _ROTOR).mirrored()
    + path("M-14 -2q2 -8 14 -8t14 8l-4 8h-20z", SAND)
    + lens(8).at(0, 10)
)

WINGED_DRONE = (
    (poly("0,-6 37,-3 37,2 0,5", STEEL) + poly("0,15 14,21 14,25 0,23", GUNMETAL)).mirrored()
    + mark("M28 -3.6l4 0.3v5.6l-4 0.3z", AMBER).mirrored()
    + path("M0 -27q7 2 6.5 14l-4 39h-5l-4 -39q-0.5 -12 6.5 -14z", SAND)
    + oval(0, -17, 3.2, 5.5, CYAN)
    + rod("M-7 28h14", 2, STEEL)
)

DESIGNATOR = (
    _stand().at(-8)
    + line("M10 -12H30", 2.6, BEAM)
    + box(-33, -16, 7, 8, CHARCOAL, 2)
    + box(5, -19, 7, 14, STEEL, 2)
    + box(-27, -22, 34, 20, OLIVE, 4)
    + line("M-21 -16v8M-16 -16v8", 2, SHADE)
    + disc(-4, -12, 4, RED)
    + _laser_spot(27, -12)
)

FIRE_CONTROL_POST = (
    _stand().at(-5)
    + line("M14 -4H30", 2.6, BEAM)
    + rod("M-24 -14v-14", 2.2, STEEL)
    + disc(-24, -28, 2.4, AMBER)
    + box(-17, -27, 24, 12, GUNMETAL, 3)
    + box(5, -26, 4.5, 10, CYAN, 2)
    + box(11, -12, 7, 15, STEEL, 2)
    + path("M-29 -17h38l4 4v18h-38l-4 -4z", SAND)
    + box(-24, -12.5, 21, 13, BLUE, 2)
    + line("M-21 -6h15M-13.5 -10v8", 1.5, CYAN)
    + disc(5, -5, 3.6, RED)
    + _laser_spot(28, -4)
)

RADAR = (
    ring(30, 26, STEEL)
    + disc(0, 0, 26, shaded("#17485a", "#0d2733"))
    + line(arc_data(17, 0, 359) + arc_data(8, 0, 359) + "M-25 0h50M0 -25v50", 1.3, GLINT)
    + mark("M0 0V-26A26 26 0 0 1 22.5 -13z", shaded("#5fd3f030", "#5fd3f0e0"))
    + line("M0 0L22 -13", 2.6, CYAN)
    + disc(-11, 9, 3.6, AMBER)
    + disc(9, -16, 3, AMBER)
)

EYE = (
    path("M-31 0q13 -20 31 -20t31 20q-13 20 -31 20t-31 -20z", STEEL)
    + disc(0, 0, 14, CYAN)
    + disc(0, 0, 6.5, INK).flat()
    + disc(-4.5, -5, 3, WHITE).flat()
)
