"""Soldiers of both sides, from the chest up, and their kit."""

from ..figure import Figure, box, box_data, disc, line, mark, oval_data, path, poly, rod, stack
from ..paints import CHARCOAL, CYAN, GLINT, GUNMETAL, INK, OLIVE, RED, SAND, SHADE, SKIN, STEEL, Paint, shaded

CAMOUFLAGE = shaded("#3f522255")


def _torso(cloth: Paint, armour: Paint) -> Figure:
    return (
        path("M-29 32q-1 -15 10 -19l12 -4h14l12 4q11 4 10 19z", cloth)
        + path("M-16 32l1 -20l5 -2q2 9 10 9t10 -9l5 2l1 20z", armour)
        + stack(box(x, 24, 8, 8, armour) + line(f"M{x + 1} 26.6h6", 0.6, SHADE) for x in (-13, -4, 5))
        + box(10.5, 16, 4.5, 3, GUNMETAL, 0.6).mirrored()
        + path("M-9 6h18l1.5 5q-10.5 9 -21 0z", cloth)
    )


def _head(face: Paint) -> Figure:
    return box(10, -9, 6, 12, CHARCOAL, 2.5).mirrored() + path("M-12 -12h24v11q-1 8 -7 12h-10q-6 -4 -7 -12z", face)


SOLDIER = (
    _torso(OLIVE, SAND)
    + _head(SKIN)
    + line("M-3.5 5.4h7M-1.6 1.6h3.2", 0.9, SHADE)
    + line("M-11.6 -1q2 8 7 11.4h9.2q5 -3.4 7 -11.4", 1.2, CHARCOAL)
    + path("M-11.5 -8h23v4q-1 3.5 -6 3.5t-5.5 -4q-0.5 4 -5.5 4t-6 -3.5z", CHARCOAL)
    + line("M-8.6 -3.4l2.4 -2.4M3.4 -3.4l2.4 -2.4", 1, CYAN)
    + path("M-18 -5q-1 -25 18 -25t18 25l-4 1l-2 -4.5h-24l-2 4.5z", OLIVE)
    + mark("M-13 -22q4 -5 9 -4t-1 4t-8 3zM4 -27q7 0 9 6q-4 2 -6 -1t-3 -5z", CAMOUFLAGE)
    + path("M-17.4 -15q17.4 -5 34.8 0l0.5 3.6q-17.9 -5 -35.8 0z", SAND)
    + box(-3.5, -22, 7, 8, GUNMETAL, 1.5)
)

MERCENARY = (
    _torso(GUNMETAL, CHARCOAL)
    + (path("M16 11q15 2 15 15l-13 -2z", RED) + line("M21 16l5 2", 1.2, GLINT)).mirrored()
    + _head(GUNMETAL)
    + poly("-4,-1 4,-1 6.5,7 3,12 -3,12 -6.5,7", STEEL)
    + line("M-2.4 4v4M0 3v6M2.4 4v4", 0.9, INK)
    + poly("-13,-10 13,-10 12,-3 4,-1 0,-3.5 -4,-1 -12,-3", RED)
    + line("M-10 -5.6l5 1", 1.1, GLINT)
    + path("M-18 -3l0.5 -14l6 -10l11.5 -3l11.5 3l6 10l0.5 14l-4 1l-1 -8l-13 2.5l-13 -2.5l-1 8z", GUNMETAL)
    + poly("-3,-29.3 0,-30 3,-29.3 3,-8.2 0,-7.5 -3,-8.2", RED)
    + disc(13, -14, 1, STEEL).mirrored()
)

VEST = (
    path("M-20 -28h10q2 9 10 9t10 -9h10q0 17 7 22v32q-27 7 -54 0v-32q7 -5 7 -22z", OLIVE)
    + poly("-13,-12 13,-12 16,6 -16,6", STEEL)
    + stack(box(x, 10, 12, 13, SAND, 2) for x in (-20, -6, 8))
)

HELMET = (
    rod("M-12 10q6 16 20 13l6 -20", 3, SAND)
    + path("M-27 10q-1 -33 27 -33q25 0 26 24l5 5l-24 1l-6 7h-24z", OLIVE)
    + path("M-26 -2q25 -7 51 -6l1 6q-27 -1 -53 6z", SAND)
    + box(7, -14, 19, 11, CYAN, 4)
)


def _dog_tag(paint: Paint) -> Figure:
    plate = path(box_data(-11, -4, 22, 38, 8) + oval_data(0, 2, 2.2), paint)
    return plate + line("M-5 12h10M-5 18h10M-5 24h6", 2, SHADE)


DOG_TAGS = (
    rod("M-4 -14q-14 -18 4 -17t4 17", 2, GUNMETAL)
    + _dog_tag(GUNMETAL).at(-4, -12, turn=24)
    + _dog_tag(STEEL).at(3, -12, turn=-14)
)
