"""The shapes of the 11 road pieces. Lengths are in cells, x right and y down, before the game turns the grid."""
from dataclasses import dataclass
from itertools import combinations

import numpy as np

CELL_PIXELS = 130
LEFT, RIGHT, TOP, BOTTOM = (-1, 0), (1, 0), (0, -1), (0, 1)
TURN_RADIUS = 1.4
JUNCTION_RADIUS = 1.0
ARC_HANDLE = 0.5523  # of the radius: makes a cubic curve a quarter circle


@dataclass(frozen=True)
class Piece:
    """Roads leave its centre, given from the cell it is anchored at, in the directions of its arms."""

    suffix: str
    centre: tuple
    arms: tuple

    @property
    def straight(self):
        return self in (ACROSS, DOWN)

    @property
    def reach(self):
        return 0.5 if self.straight else 1.5

    def cells(self):
        x, y = self.centre
        return {self.centre} | {(x + dx, y + dy) for dx, dy in self.arms if not self.straight}

    def routes(self):
        """Every way through the piece, as a dense line of points from the centre."""
        radius = bend_radius(len(self.arms))
        t = np.linspace(0, 1, 400)[:, None]
        for first, second in np.array(list(combinations(self.arms, 2)), float):
            if first @ second:
                yield (first + (second - first) * t) * self.reach
            else:
                lead = self.reach + (radius - self.reach) * t[::8]
                yield np.concatenate([first * lead, bezier(bend(first, second, radius), t), second * lead[::-1]])


def bend_radius(arm_count):
    return TURN_RADIUS if arm_count == 2 else JUNCTION_RADIUS


def bend(first, second, radius):
    """The control points of the curve from one arm to another, from the centre. Pictures and paths both use it."""
    handle = radius * (1 - ARC_HANDLE)
    return np.array([first * radius, first * handle, second * handle, second * radius])


def bezier(points, t):
    return (
        (1 - t) ** 3 * points[0]
        + 3 * (1 - t) ** 2 * t * points[1]
        + 3 * (1 - t) * t**2 * points[2]
        + t**3 * points[3]
    )


ACROSS = Piece("h", (0, 0), (LEFT, RIGHT))
DOWN = Piece("v", (0, 0), (TOP, BOTTOM))
# In the order in which the game tries them.
JOINTS = (
    Piece("cross", (1, 0), (LEFT, RIGHT, TOP, BOTTOM)),
    Piece("cross-t-b", (1, 0), (LEFT, RIGHT, BOTTOM)),
    Piece("cross-t-l", (1, 0), (LEFT, TOP, BOTTOM)),
    Piece("cross-t-r", (0, 1), (TOP, BOTTOM, RIGHT)),
    Piece("cross-t-t", (1, 0), (LEFT, RIGHT, TOP)),
    Piece("turn-b-l", (1, 0), (LEFT, BOTTOM)),
    Piece("turn-b-r", (0, 0), (RIGHT, BOTTOM)),
    Piece("turn-t-l", (1, 0), (LEFT, TOP)),
    Piece("turn-t-r", (0, 1), (TOP, RIGHT)),
)
PIECES = (ACROSS, DOWN, *JOINTS)


def choose_pieces(cells):
    """The (anchor, piece) pairs that the game draws for a set of road cells."""
    covered, chosen = set(), []
    for x, y in sorted(cells):
        if (x, y) in covered:
            continue
        for piece in (*JOINTS, DOWN if {(x, y - 1), (x, y + 1)} & cells else ACROSS):
            needed = {(x + dx, y + dy) for dx, dy in piece.cells()}
            if needed <= cells:
                covered |= needed
                chosen.append(((x, y), piece))
                break
    return chosen
