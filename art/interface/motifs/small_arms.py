"""Rifles and machine guns. They are drawn stout, and longer than the grid, to be shown on a slant."""

from ..figure import Figure, box, disc, line, path, poly, rod, stack
from ..paints import AMBER, CHARCOAL, CYAN, GOLD, GUNMETAL, INK, OLIVE, SAND, SHADE, STEEL, WOOD, Paint


def _vents(x: float, y: float, count: int) -> Figure:
    return stack(line(f"M{x + 4.6 * index} {y}h1.2", 2, INK) for index in range(count))


def _grip(x: float, paint: Paint = GUNMETAL) -> Figure:
    return (rod("M6 4v5h6v-5", 1.4, GUNMETAL) + poly("0,3 8,3 4,17 -3,15", paint)).at(x)


def _scope(x: float, length: float) -> Figure:
    mounts = box(4, -10, 3.5, 5, GUNMETAL) + box(length - 10, -10, 3.5, 5, GUNMETAL)
    tube = path(f"M0 -17h4l2 1.5H{length - 9}l4 -3h5v11h-5l-4 -2H6l-2 1.5h-4z", GUNMETAL)
    return (mounts + tube + box(length - 1, -18, 3, 10, CYAN, 1.5)).at(x)


def _bipod(x: float) -> Figure:
    return rod("M-5 18L0 0L8 17", 2.6, GUNMETAL).at(x)


def _belt(x: float, y: float, rounds: int) -> Figure:
    cartridge = path("M-5 -1.7h8l4 1.7l-4 1.7h-8z", GOLD)
    return stack(cartridge.at(x - 0.16 * index**2, y + 4 * index, turn=4 * index) for index in range(rounds))


def _carbine(furniture: Paint) -> Figure:
    return (
        box(22, -4.5, 15, 4, STEEL)
        + box(34, -5.5, 6, 6, GUNMETAL)
        + poly("25,-4 27.5,-13 30.5,-13 31,-4", STEEL)
        + _grip(-19)
        + path("M-5 3h9q0 9 4 15l-9 4q-4 -8 -4 -19z", GUNMETAL)
        + path("M-39 -6h18v9h-5l-9 9h-4z", furniture)
        + box(-23, -7, 28, 12, STEEL, 2)
        + line("M-11 -2h8", 2.4, SHADE)
        + path("M4 -7.5l20 1v8l-20 2z", furniture)
        + _vents(8.5, -2.5, 3)
    )


RIFLE = rod("M-18 -6v-6h16l3 6", 2.8, STEEL) + _carbine(SAND)

SCOPED_RIFLE = box(8, 2, 21, 7.5, GUNMETAL, 2) + box(25, 1.5, 4, 8.5, AMBER) + _scope(-20, 22) + _carbine(OLIVE)

MACHINE_GUN = (
    _bipod(25)
    + box(10, -5.5, 27, 4.4, STEEL)
    + poly("34,-6 41,-7.5 41,1 34,-0.5", GUNMETAL)
    + box(8, -1, 20, 4.5, GUNMETAL)
    + rod("M9 -7l2 -7h9", 2.8, GUNMETAL)
    + _grip(-22)
    + path("M-40 -7l16 1v10l-6 1l-6 6h-4z", WOOD)
    + box(-26, -7, 38, 13, STEEL, 2)
    + path("M-18 -7l3 -4h19l2 4z", GUNMETAL)
    + _belt(-1, -1, 7)
)

HEAVY_MACHINE_GUN = (
    rod("M-26 24L-5 4L17 24", 4, OLIVE)
    + rod("M-30 24h7M14 24h7", 3, GUNMETAL)
    + box(-10, -4, 10, 12, GUNMETAL, 2)
    + (
        box(10, -3, 22, 5, STEEL)
        + box(29, -4.5, 6, 8, GUNMETAL)
        + box(0, -5.5, 19, 10, GUNMETAL, 2)
        + _vents(6, -0.5, 3)
        + rod("M-26 -5h-6v11h6", 3, WOOD)
        + box(-23, -13, 4, 6, GUNMETAL)
        + box(-19, -11.5, 20, 5, GUNMETAL)
        + box(-27, -8, 30, 16, STEEL, 2)
        + box(-17, -1, 15, 14, OLIVE)
        + line("M-14 6h9", 2.4, AMBER)
    ).at(0, -8, turn=-8)
)

SNIPER_RIFLE = (
    box(10, -5, 32, 3.6, STEEL)
    + _scope(-19, 30)
    + rod("M-13 4v5h8v-5", 1.4, GUNMETAL)
    + box(-15, -6.5, 26, 6, STEEL)
    + path("M-41 -4h14l4 2l7 -1h38l-2 6l-32 3l-6 7l-5 -3l-18 4z", WOOD)
    + rod("M-9 -4l-2 5", 2, STEEL)
    + disc(-11, 2, 2.2, STEEL)
    + box(-43, -4.5, 3.5, 19, CHARCOAL)
)

HEAVY_SNIPER_RIFLE = (
    _bipod(17)
    + box(16, -4, 19, 4.6, STEEL)
    + poly("32,-7 43,-5.5 43,2 32,3.5", GUNMETAL)
    + line("M36 -3.5v3.5M39.5 -3.5v3.5", 1.4, INK)
    + _scope(-20, 29).at(0, -1)
    + _grip(-23)
    + poly("-8,3 5,3 4,15 -8,18", GUNMETAL)
    + path("M-41 -7h63v9l-17 3h-33l-8 8h-5z", SAND)
    + line("M-38 -1.5h38", 1.2, SHADE)
    + _vents(5, -2.5, 4)
    + box(-43, -8, 4, 22, CHARCOAL)
)

CARTRIDGE = (
    path("M-5 -10q0 -12 5 -19q5 7 5 19z", STEEL)
    + path("M-5.5 -11h11v5l2.5 4v26h-16v-26l2.5 -4z", GOLD)
    + box(-8.5, 24, 17, 4.5, GOLD)
)

SALVO = CARTRIDGE.at(-19, 3, 0.9) + CARTRIDGE.at(19, 3, 0.9) + CARTRIDGE

MAGAZINE = (
    CARTRIDGE.at(-1, -23, 0.5, 90)
    + path("M-14 -19h24q0 24 10 38l-21 11q-13 -20 -13 -49z", STEEL)
    + line("M-6 -12q1 20 8 33M2 -12q1 18 8 29", 2, SHADE)
)
