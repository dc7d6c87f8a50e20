"""Renders a cloud of burning puffs as a volume that shades itself."""
import math
from dataclasses import dataclass

import numpy as np

from effects.fire import billows, flame_colour
from kit.projection import TILT

DEPTH_STEP = 2  # pixels to a cell along the line of sight
SUNLIGHT, SKYLIGHT = np.float32((0.95, 0.88, 0.76)), np.float32((0.5, 0.51, 0.56))
_COS, _SIN = math.cos(math.radians(TILT)), math.sin(math.radians(TILT))


@dataclass(frozen=True)
class Puff:
    centre: np.ndarray  # east, north and up
    radius: float
    density: float  # optical depth across one radius
    heat: float
    colour: tuple
    grain: np.ndarray  # where in the noise its shape comes from
    decay: float  # 0 is a solid lump, 1 ragged wisps


def to_view(point):
    """Right, down and away from the camera."""
    x, y, z = point
    return np.array((x, -y * _COS - z * _SIN, y * _SIN - z * _COS))


def render(puffs, size, pivot, scale):
    """Rows of premultiplied RGBA; `scale` is pixels to a point, and `pivot` the pixel of the origin."""
    picture = np.zeros((size[1], size[0], 4), np.float32)
    if not puffs:
        return picture
    centres = np.array([to_view(puff.centre) * scale + (*pivot, 0) for puff in puffs])
    reaches = np.array([[puff.radius * scale * 1.45] for puff in puffs])
    low, high = np.floor((centres - reaches).min(axis=0)).astype(int), np.ceil((centres + reaches).max(axis=0)).astype(
        int
    )
    axes = [
        np.arange(max(low[0], 0), min(high[0], size[0])),
        np.arange(max(low[1], 0), min(high[1], size[1])),
        np.arange(low[2], high[2], DEPTH_STEP),
    ]
    cells = np.zeros((*map(len, axes), 5), np.float32)  # density, then heat and colour weighted by it
    for puff, centre in zip(puffs, centres):
        _splat(cells, [(axis - middle) / (puff.radius * scale) for axis, middle in zip(axes, centre)], puff, scale)
    picture[np.ix_(axes[1], axes[0])] = _march(cells).transpose(1, 0, 2)
    return picture


def _splat(cells, axes, puff, scale):
    box = tuple(slice(*np.searchsorted(axis, (-1.45, 1.45))) for axis in axes)
    x, y, z = np.ix_(*(axis[span] for axis, span in zip(axes, box)))
    noise = billows(*(axis * 0.8 + offset for axis, offset in zip((x, y, z), puff.grain)))
    distance = np.sqrt(x * x + y * y + z * z)
    inside = 1 - distance + noise * (0.14 + 0.2 * puff.decay) - 0.15 * puff.decay
    density = (inside / (0.1 + 0.45 * puff.decay)).clip(0, 1) * ((1.45 - distance) * 5).clip(0, 1)
    density *= puff.density * DEPTH_STEP / (puff.radius * scale)
    # Lumps cool first, so the fire shows in the creases between them.
    heat = puff.heat * (
        0.72 + inside * 1.1 - noise * 0.3 - billows(x * 2.1, y * 2.1, z * 2.1 + puff.grain[0]) * 0.11
    ).clip(0, None)
    for channel, value in enumerate((1, heat, *puff.colour)):
        cells[(*box, channel)] += density * value


def _march(cells):
    density = cells[..., 0]
    opacity = 1 - np.exp(-density)
    share = opacity * np.exp(density - density.cumsum(axis=2))
    seen = share > 1e-4
    mean = cells[seen][:, 1:] / density[seen][:, None]
    heat, colour = mean[:, 0], mean[:, 1:]
    lit = colour * (SKYLIGHT + SUNLIGHT * _sunlit(density)[seen][:, None])
    burning = ((heat - 0.06) / 0.26).clip(0, 1)[:, None]
    light = np.zeros((*density.shape, 3), np.float32)
    light[seen] = (lit * (1 - burning) + flame_colour(heat) * burning) * share[seen][:, None]
    return np.dstack([light.sum(axis=2), share.sum(axis=2)])


def _sunlit(density):
    """How much sun reaches each cell. It comes from the left and from the camera's side."""
    depth = np.zeros_like(density)
    for layer in range(1, density.shape[2]):
        depth[2:, 1:, layer] = depth[:-2, :-1, layer - 1] + density[:-2, :-1, layer - 1]
    return np.exp(-depth * 1.3)
