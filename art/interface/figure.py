"""Figures: stacks of painted shapes that can be added, moved and repainted. y runs down; angles turn clockwise."""

import math
from dataclasses import dataclass, replace
from typing import Iterable, Mapping

from .paints import Paint

GRID = 64


@dataclass(frozen=True)
class Shape:
    """SVG path data, filled, or stroked when it has a `width`. A raised shape is outlined and bevelled."""

    data: str
    paint: Paint
    width: float = 0
    raised: bool = True
    transform: str = ""
    scale: float = 1


@dataclass(frozen=True)
class Figure:
    """Shapes from bottom to top; `a + b` lays b over a."""

    shapes: tuple[Shape, ...] = ()

    def __add__(self, other: "Figure") -> "Figure":
        return Figure(self.shapes + other.shapes)

    def at(self, x: float = 0, y: float = 0, scale: float = 1, turn: float = 0) -> "Figure":
        return self._transformed(f"translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})", scale)

    def sized(self, points: float) -> "Figure":
        """A motif scaled so that its grid spans `points`."""
        return self.at(scale=points / GRID)

    def flipped(self) -> "Figure":
        return self._transformed("scale(-1 1)", 1)

    def mirrored(self) -> "Figure":
        """This figure together with its mirror image."""
        return self.flipped() + self

    def around(self, count: int) -> "Figure":
        """Copies turned evenly about the origin."""
        return stack(self.at(turn=360 * index / count) for index in range(count))

    def flat(self) -> "Figure":
        """As printed marks, without outline or bevel."""
        return Figure(tuple(replace(shape, raised=False) for shape in self.shapes))

    def repainted(self, paints: Mapping[Paint, Paint]) -> "Figure":
        return Figure(tuple(replace(shape, paint=paints.get(shape.paint, shape.paint)) for shape in self.shapes))

    def _transformed(self, transform: str, scale: float) -> "Figure":
        return Figure(
            tuple(replace(s, transform=f"{transform} {s.transform}", scale=s.scale * scale) for s in self.shapes)
        )


def stack(figures: Iterable[Figure]) -> Figure:
    return sum(figures, Figure())


def path(data: str, paint: Paint) -> Figure:
    """A raised shape. Overlapping sub-paths cut holes."""
    return Figure((Shape(data, paint),))


def rod(data: str, width: float, paint: Paint) -> Figure:
    """A raised line with round ends."""
    return Figure((Shape(data, paint, width),))


def mark(data: str, paint: Paint) -> Figure:
    return path(data, paint).flat()


def line(data: str, width: float, paint: Paint) -> Figure:
    return rod(data, width, paint).flat()


def poly(points: str, paint: Paint) -> Figure:
    return path(f"M{points}z", paint)


def box(x: float, y: float, width: float, height: float, paint: Paint, corner: float = 1) -> Figure:
    return path(box_data(x, y, width, height, corner), paint)


def disc(x: float, y: float, radius: float, paint: Paint) -> Figure:
    return path(oval_data(x, y, radius), paint)


def oval(x: float, y: float, radius_x: float, radius_y: float, paint: Paint) -> Figure:
    return path(oval_data(x, y, radius_x, radius_y), paint)


def ring(outer: float, inner: float, paint: Paint) -> Figure:
    return path(oval_data(0, 0, outer) + oval_data(0, 0, inner), paint)


def box_data(x: float, y: float, width: float, height: float, corner: float) -> str:
    r = min(corner, width / 2, height / 2)
    across, down, arc = width - 2 * r, height - 2 * r, f"a{r} {r} 0 0 1"
    return f"M{x + r} {y}h{across}{arc} {r} {r}v{down}{arc} {-r} {r}h{-across}{arc} {-r} {-r}v{-down}{arc} {r} {-r}z"


def oval_data(x: float, y: float, radius_x: float, radius_y: float | None = None) -> str:
    arc = f"a{radius_x} {radius_y or radius_x} 0 0 1"
    return f"M{x - radius_x} {y}{arc} {2 * radius_x} 0{arc} {-2 * radius_x} 0z"


def polar(radius: float, degrees: float) -> tuple[float, float]:
    """The point at an angle clockwise from straight up."""
    return round(radius * math.sin(math.radians(degrees)), 3), round(-radius * math.cos(math.radians(degrees)), 3)


def arc_data(radius: float, start: float, end: float) -> str:
    (x0, y0), (x1, y1) = polar(radius, start), polar(radius, end)
    return f"M{x0} {y0}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1} {y1}"


def spokes_data(radii: Iterable[float]) -> str:
    """The polygon whose corners lie at these distances on evenly spaced spokes, the first straight up."""
    radii = list(radii)
    corners = (polar(radius, 360 * index / len(radii)) for index, radius in enumerate(radii))
    return "M" + " ".join(f"{x},{y}" for x, y in corners) + "z"
