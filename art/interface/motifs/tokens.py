"""Everyday signs and objects."""

from ..figure import Figure, arc_data, box, disc, line, mark, oval, oval_data, path, polar, poly, ring, rod, \
    spokes_data, stack
from ..paints import AMBER, BLUE, CHARCOAL, CYAN, FIRE, GLINT, GOLD, GREEN, GUNMETAL, INK, OLIVE, PAPER, RED, SAND, \
    SHADE, STEEL, WHITE, WOOD, Paint, shaded

SHIELD_DATA = "M0 -30q12 6 25 6v20q0 23 -25 35q-25 -12 -25 -35v-20q13 0 25 -6z"
FACET = shaded("#0b101650")
GOLD_FACET = shaded("#a8500050")


def star(paint: Paint = GOLD, facet: Paint = GOLD_FACET) -> Figure:
    """Five points, each with a lit and a shaded facet."""
    x, y = polar(15.5, 36)
    return (path(spokes_data([32, 15.5] * 5), paint) + mark(f"M0 0V-32L{x} {y}z", facet).around(5)).at(0, 3)


def chevrons(count: int, paint: Paint = AMBER) -> Figure:
    """Pointing up."""
    chevron = poly("0,-13 24,2 24,13 0,-2 -24,13 -24,2", paint)
    return stack(chevron.at(0, 16 * (index - (count - 1) / 2)) for index in range(count))


def shield(face: Paint = BLUE, rim: Paint = STEEL) -> Figure:
    return path(SHIELD_DATA, rim) + path(SHIELD_DATA, face).at(scale=0.8)


def gear(teeth: int, paint: Paint = STEEL) -> Figure:
    return path(spokes_data([31, 31, 23.5, 23, 23.5, 31] * teeth) + oval_data(0, 0, 10), paint)


def plus(paint: Paint = GREEN) -> Figure:
    return path("M-9 -26h18v17h17v18h-17v17h-18v-17h-17v-18h17z", paint)


def arrow(paint: Paint = AMBER) -> Figure:
    """Pointing up."""
    return poly("0,-29 25,0 10,0 10,28 -10,28 -10,0 -25,0", paint)


def fast_forward(count: int, paint: Paint = AMBER) -> Figure:
    return stack(poly("-11,-19 14,0 -11,19", paint).at(19 * ((count - 1) / 2 - index)) for index in range(count))


def _dial(hands: str) -> Figure:
    ticks = line("M0 -17v3", 2, CHARCOAL).around(12)
    return disc(0, 0, 25, GUNMETAL) + disc(0, 0, 20.5, PAPER) + ticks + line(hands, 3.4, INK) + disc(0, 0, 3, RED)


def _coin_pile(count: int) -> Figure:
    coin = path("M-15 0v5a15 6 0 0 0 30 0v-5z", GOLD) + oval(0, 0, 15, 6, AMBER)
    return stack(coin.at(index % 2 * 1.5, -7 * index) for index in range(count))


HEART = path("M0 27C-40 0 -28 -25 -13 -25q9 0 13 10q4 -10 13 -10C28 -25 40 0 0 27z", RED) + line(
    "M-21 -10q1 -8 8 -9", 3.4, GLINT
)

COIN = disc(0, 0, 28, GOLD) + disc(0, 0, 21, AMBER) + chevrons(2, PAPER).at(0, -1, 0.6)
COINS = _coin_pile(5).at(-12, 10) + _coin_pile(3).at(14, 17)
INGOTS = stack(
    (poly("-15,8 -11,-7 11,-7 15,8", GOLD) + line("M-7 -2h10", 2, GLINT)).at(x, y)
    for x, y in ((-16, 14), (16, 14), (0, -3))
)
PURSE = (
    path("M-8 -15l-6 -13q14 4 28 0l-6 13q20 14 18 31q-1 12 -26 12t-26 -12q-2 -17 18 -31z", SAND)
    + box(-11, -18, 22, 5, RED, 2)
    + COIN.at(0, 8, 0.48)
)
CRATE = (
    box(-27, -14, 54, 38, OLIVE, 2)
    + line("M-25 3h50M-25 13h50", 1.2, SHADE)
    + box(-30, -21, 60, 11, OLIVE, 2)
    + box(14, -22, 7, 47, GUNMETAL).mirrored()
)
PRICE_TAG = (path("M-30 0l15 -17h43v34h-43z" + oval_data(-17, 0, 3.6), PAPER) + COIN.at(9, 0, 0.46)).at(turn=-35)

PADLOCK = (
    path("M-18 0v-12a18 18 0 0 1 36 0v12h-8v-12a10 10 0 0 0 -20 0v12z", STEEL)
    + box(-24, -5, 48, 35, GOLD, 5)
    + mark("M-3 13a6 6 0 1 1 6 0l2 10h-10z", INK)
)
CROSS = path("M0 -8l16 -16l8 8l-16 16l16 16l-8 8l-16 -16l-16 16l-8 -8l16 -16l-16 -16l8 -8z", STEEL)
BOLT = poly("8,-31 -19,5 -3,5 -9,31 19,-8 3,-8", AMBER)
CROSSHAIR = ring(25, 20, STEEL) + box(-2.6, -32, 5.2, 20, AMBER).around(4)
TARGET = disc(0, 0, 29, PAPER) + disc(0, 0, 22, RED) + disc(0, 0, 14, PAPER) + disc(0, 0, 7, RED)
CYCLE = (rod(arc_data(25, 20, 140), 6, AMBER) + poly("-2,-35 13,-24 -2,-15", AMBER).at(turn=140)).around(2)
BLAST = path(spokes_data([31, 16, 25, 15, 32, 17, 24, 14, 30, 16, 27, 15, 32, 16, 23, 15, 29, 17]), FIRE)
FLAME = path("M2 -31q4 14 14 24t6 22q-5 15 -22 15t-22 -15q-3 -12 7 -24q1 8 5 10q-1 -20 12 -32z", RED) + mark(
    "M1 -5q14 16 11 24q-3 8 -12 8t-12 -8q-1 -10 13 -24z", AMBER
)
MUSHROOM_CLOUD = (
    path("M-6 0h12q0 16 9 22h-30q9 -6 9 -22z", AMBER)
    + oval(0, 24, 26, 6, RED)
    + path("M-19 3a11 11 0 0 1 -3 -21a13 13 0 0 1 22 -7a13 13 0 0 1 22 7a11 11 0 0 1 -3 21z", FIRE)
)
GRENADE = (
    rod(oval_data(-12, -20, 6), 2.2, STEEL)
    + box(-6, -25, 12, 14, GUNMETAL)
    + oval(0, 8, 18, 22, OLIVE)
    + line("M-16 0h32M-17 10h34M-13 20h26M-6 -12q-5 20 0 40M6 -12q5 20 0 40", 1.6, SHADE)
    + rod("M2 -25q18 2 21 28", 4, STEEL)
)

CLOCK = _dial("M0 -13V0l9 6").at(scale=1.15)
STOPWATCH = (box(-3, -31, 6, 8, STEEL) + box(-8, -35, 16, 6, AMBER, 2) + _dial("M0 0l9 -11")).at(0, 5)
HOURGLASS = (
    path("M-16 -24h32q0 17 -12 24q12 7 12 24h-32q0 -17 12 -24q-12 -7 -12 -24z", CYAN)
    + mark("M-11 -13h22q-3 8 -10 12v12q10 3 12 12h-26q2 -9 12 -12v-12q-7 -4 -10 -12z", AMBER)
    + box(-22, -30, 44, 7, STEEL, 2)
    + box(-22, 23, 44, 7, STEEL, 2)
)
SUN = poly("0,-32 6,-19 -6,-19", AMBER).around(10) + disc(0, 0, 17, FIRE)
CLOUD = path("M-17 17a13 13 0 0 1 -2 -26a18 18 0 0 1 35 -2a14 14 0 0 1 1 28z", STEEL)
CALENDAR = (
    box(-26, -23, 52, 50, PAPER, 4)
    + path("M-26 -9v-10q0 -4 4 -4h44q4 0 4 4v10z", RED)
    + rod("M13 -29v11", 4.5, STEEL).mirrored()
    + line("M-15 -1v20M-5 -1v20M5 -1v20M15 -1v20", 3.4, CHARCOAL)
    + line("M-20 16L20 2", 3.4, RED)
)

MEDICAL_KIT = rod("M-10 -16v-8h20v8", 4, GUNMETAL) + box(-28, -17, 56, 42, STEEL, 5) + plus().at(0, 4, 0.58)
PLASTER = (box(-32, -11, 64, 22, SAND, 11) + box(-11, -11, 22, 22, PAPER) + plus().at(scale=0.3)).at(turn=-40)
SYRINGE = (
    rod("M18 0h18", 2, STEEL)
    + rod("M-30 0h14M-31 -7v14", 4, GUNMETAL)
    + box(-19, -8, 38, 16, STEEL, 3)
    + box(-6, -5, 22, 10, GREEN)
    + rod("M-19 -12v24", 3.5, STEEL)
).at(turn=-42)
PULSE = line("M-24 -2h12l5 -11l9 22l5 -11h16", 4, WHITE)
WRENCH = path("M-5 -31v13h10v-13a15 15 0 0 1 1 28v29a6 6 0 0 1 -12 0v-29a15 15 0 0 1 1 -28z", STEEL).at(turn=40)

PARACHUTE = (
    rod("M-27 -6L0 20L27 -6M-9 -6L0 20L9 -6", 1.5, STEEL)
    + path("M-29 -5q3 -25 29 -25t29 25q-10 -7 -19 0q-10 -7 -20 0q-9 -7 -19 0z", PAPER)
    + path("M0 -30q9 7 10 25q-10 -7 -20 0q1 -18 10 -25z", AMBER)
    + CRATE.at(0, 22, 0.4)
)

SANDBAGS = stack(
    box(x - 10.5, y - 6.5, 21, 13, SAND, 5.5) for x, y in ((-20, 14), (0, 14), (20, 14), (-10, 3), (10, 3), (0, -8))
)
TENT = poly("-32,22 -14,-18 14,-18 32,22", OLIVE) + poly("-14,-18 4,22 -32,22", SAND) + mark("M-14 -4l8 26h-16z", INK)
WATCHTOWER = (
    rod("M-11 0L-17 30M11 0L17 30M-12 6L15 26M12 6L-15 26", 3.2, WOOD)
    + box(-14, -20, 28, 14, CHARCOAL)
    + box(-18, -10, 36, 13, SAND)
    + poly("-23,-19 0,-32 23,-19", OLIVE)
)
BUNKER = (
    path("M-31 22l6 -28q25 -18 50 0l6 28z", STEEL)
    + box(-18, -3, 36, 9, INK, 2).flat()
    + rod("M0 2h27", 3.6, GUNMETAL)
    + stack(box(x, 13, 16, 11, SAND, 5) for x in (-32, -16, 0, 16))
)
FORTRESS = (
    box(-16, -4, 32, 30, GUNMETAL)
    + path("M13 26v-34l-3 -3v-11h6v5h4v-5h4v5h4v-5h5v11l-3 3v34z", STEEL).mirrored()
    + mark("M-8 26v-12a8 8 0 0 1 16 0v12z", INK)
    + line("M21 -2v8", 3, INK).mirrored()
    + star().at(0, -16, 0.3)
)
BANNER = path("M-19 -26q11 -6 23 0t24 0l-8 14l8 14q-12 6 -24 0t-23 0z", RED) + rod("M-20 -29v59", 4, STEEL)
BUGLE = (
    rod("M-14 0h-4a9 9 0 0 0 0 18h20a9 9 0 0 0 0 -18", 4, GOLD)
    + path("M-29 -3h32q17 0 26 -15v36q-9 -15 -26 -15h-32z", GOLD)
    + box(-33, -5.5, 5, 11, STEEL, 2)
).at(turn=-20)
CROWN = (
    poly("-25,16 -30,-16 -14,-2 0,-24 14,-2 30,-16 25,16", GOLD)
    + box(-26, 14, 52, 9, GOLD, 2)
    + poly("0,-4 6,4 0,12 -6,4", RED)
)
TROPHY = (
    rod("M16 -21h12q0 19 -17 21", 3.6, GOLD).mirrored()
    + path("M-19 -28h38q0 30 -15 35v9l8 5h-24l8 -5v-9q-15 -5 -15 -35z", GOLD)
    + box(-17, 20, 34, 10, WOOD, 2)
    + star(PAPER).at(0, -14, 0.3)
)

MAP = (
    poly("-31,-20 -11,-26 -11,20 -31,26", PAPER)
    + poly("-11,-26 10,-20 10,26 -11,20", SAND)
    + poly("10,-20 31,-26 31,20 10,26", PAPER)
    + mark("M-31 -20l20 -6l9 2.6q-2 11 -12 10t-17 9zM31 8v12l-21 6l-9 -2.6q8 -12 16 -9t14 -6.4z", shaded("#7f9a4880"))
    + line("M-4 -23q6 12 -1 21t-3 22", 2.2, shaded("#4f9cc4a0"))
    + line("M-31 -7l20 -6l21 6l21 -6M-31 7l20 -6l21 6l21 -6M-21 -23v46M20 -23v46", 0.4, FACET)
    + line("M-25 16q4 -16 14 -10t14 2t14 -2", 3, CHARCOAL)
    + line("M-25 16q4 -16 14 -10t14 2t14 -2", 0.7, PAPER)
    + path("M17 6q-11 -14 -11 -22a11 11 0 0 1 22 0q0 8 -11 22z" + oval_data(17, -16, 4), RED)
)
_PAGE = path("M0 -17q13 -9 28 -5v38q-15 -4 -28 5z", PAPER) + line(
    "M6 -10q8 -4 16 -4M6 -2q8 -4 16 -4M6 6q8 -4 16 -4", 1.8, SHADE
)
BOOK = path("M-32 -18h64v41h-25q-7 5 -14 0h-25z", BLUE) + _PAGE.mirrored() + poly("-3,18 3,18 3,31 0,28 -3,31", AMBER)
