"""Wings, wreaths and roads, for badges and logos."""

from ..figure import Figure, arc_data, line, mark, path, polar, rod, stack
from ..paints import AMBER, CHARCOAL, GOLD, OLIVE, STEEL, WHITE, Paint
from .tokens import shield, star

_LEAF = "M0 0q-5 -6 0 -14q5 8 0 14z"


def wings(paint: Paint, span: float = 70) -> Figure:
    """A pair of stepped wings that reach `span` to either side."""
    feathers = (
        path(f"M10 {y}L{span - 12 * row} {y - 7 + row * 1.6}q-3 8 -11 8.6L10 {y + 7}z", paint)
        for row, y in reversed(list(enumerate((-9, -2.5, 4, 10.5))))
    )
    return stack(feathers).mirrored()


def wreath(paint: Paint, radius: float = 26) -> Figure:
    """Two laurel branches, open at the top."""
    leaves = stack(
        path(_LEAF, paint).at(*polar(radius, angle), turn=angle - 90 + splay)
        for angle in range(48, 170, 20)
        for splay in (-22, 34)
    )
    return (rod(arc_data(radius, 48, 186), 1.6, paint) + leaves).mirrored()


def crossed(weapon: Figure, slant: float = 38) -> Figure:
    return weapon.at(turn=-slant).mirrored()


# The game's own emblem: a road that runs into the distance, barred by a chevron.
EMBLEM = (
    shield(rim=GOLD)
    + mark("M-20 -3l9 -9l6 5l8 -8l10 9l7 -3v6q0 18.4 -20 28q-20 -9.6 -20 -28z", OLIVE)
    + mark("M-2 -8h4l11 24.5q-5 5 -13 8.3q-8 -3.3 -13 -8.3z", CHARCOAL)
    + line("M0 -6v1.5M0 13v3M0 19.5v2.5", 1.4, WHITE)
    + path("M0 -4l17 9l-2.5 6l-14.5 -7.5l-14.5 7.5l-2.5 -6z", AMBER)
    + star(STEEL).at(0, -18, 0.14)
)
