"""The palette of the field tablet."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Paint:
    """One colour, or a gradient of evenly spaced ones: top to bottom, or with `radial` from the middle outwards.

    Colours are "#rrggbb" or "#rrggbbaa".
    """

    colours: tuple[str, ...]
    radial: bool = False

    @property
    def middle(self) -> str:
        return self.colours[len(self.colours) // 2]


def shaded(*colours: str) -> Paint:
    return Paint(colours)


def glowing(*colours: str) -> Paint:
    return Paint(colours, radial=True)


INK = shaded("#0b1016")
WHITE = shaded("#f4f8fa")
SHADE = shaded("#0b101666")
GLINT = shaded("#ffffff59")
HAIRLINE = shaded("#8fa5b8b0")
ETCHING = shaded("#8fa5b833")

GLASS = shaded("#2a3744ee", "#161f29ee", "#10171fee")
SLATE = shaded("#465a6c", "#283644", "#18222d")
WELL = shaded("#0c1117", "#1a232d")
BLUE = shaded("#35597a", "#233e58", "#172a3d")

STEEL = shaded("#ffffff", "#d5dee5", "#93a4b3")
GUNMETAL = shaded("#c0ccd6", "#92a3b3", "#66788a")
CHARCOAL = shaded("#66717d", "#444d58", "#2a3139")
PAPER = shaded("#fffaf0", "#efe4c8", "#cdbd98")
SAND = shaded("#f7e3b0", "#dbbb7a", "#a8844a")
OLIVE = shaded("#c3d283", "#8fa552", "#5a6f31")
WOOD = shaded("#e5a868", "#bb7c42", "#855126")
SKIN = shaded("#f3cfa6", "#dba877", "#b27c50")
AMBER = shaded("#ffe08a", "#ffb52e", "#e07f0e")
RED = shaded("#ff8a6b", "#e0452f", "#9c2218")
OXBLOOD = shaded("#b03a2c", "#7c2119", "#4a1310")
GREEN = shaded("#b5f58a", "#62c94a", "#2f8a32")
CYAN = shaded("#d8fbff", "#5fd3f0", "#1f8fc0")
FIRE = glowing("#fffbe0", "#ffd84a", "#ff8a1e", "#d8391a")

IRON = shaded("#a9b4bd", "#6f7c88", "#8794a0", "#434e59")
BRONZE = shaded("#f7cfa0", "#c07f45", "#d99a5e", "#74431f")
SILVER = shaded("#ffffff", "#b9c6d2", "#e6edf2", "#76879a")
GOLD = shaded("#fff6c2", "#f0bd3c", "#ffd968", "#a86a12")
PLATINUM = shaded("#ffffff", "#a8e6f7", "#eafcff", "#4f9cc4")
