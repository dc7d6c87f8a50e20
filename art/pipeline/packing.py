"""Placing rectangles on a sheet, by the skyline method: tallest first, each at the lowest spot where it fits."""

import math

import numpy as np
from scipy.ndimage import maximum_filter1d

Size = tuple[int, int]
Point = tuple[int, int]

MAX_SIDE = 4096
# A multiple of this is a whole number of pixels in every texture size.
SIDE_STEP = 64
WIDTHS_TRIED = 8


def pack(sizes: list[Size]) -> tuple[Size, list[Point]]:
    """The smallest sheet found, and the top left corner of each rectangle on it."""
    area = sum(width * height for width, height in sizes)
    narrowest = _round_up(max(max(width for width, _ in sizes), math.sqrt(area) * 0.9))
    widths = {min(width, MAX_SIDE) for width in map(_round_up, np.linspace(narrowest, narrowest * 1.6, WIDTHS_TRIED))}
    layouts = [_pack_to_width(sizes, width) for width in sorted(widths) if width >= narrowest]
    layouts = [layout for layout in layouts if layout[0][1] <= MAX_SIDE]
    if not layouts:
        raise ValueError(f"{len(sizes)} pictures of {area / 1e6:.1f} megapixels do not fit {MAX_SIDE} pixels a side")
    return min(layouts, key=lambda layout: math.prod(layout[0]))


def _round_up(side: float) -> int:
    return math.ceil(side / SIDE_STEP) * SIDE_STEP


def _pack_to_width(sizes: list[Size], sheet_width: int) -> tuple[Size, list[Point]]:
    skyline = np.zeros(sheet_width, dtype=np.int32)
    corners = [(0, 0)] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda each: sizes[each][::-1], reverse=True):
        width, height = sizes[index]
        # The height at which the rectangle would rest, for each left edge that keeps it on the sheet.
        rests = maximum_filter1d(skyline, width)[width // 2 :][: sheet_width - width + 1]
        x = int(rests.argmin())
        corners[index] = (x, int(rests[x]))
        skyline[x : x + width] = rests[x] + height
    return (sheet_width, _round_up(skyline.max())), corners
