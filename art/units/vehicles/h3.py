"""Ghost Runner: a black off-roader under a camouflage net."""
import numpy as np

from kit import Model
from kit.materials import GUNMETAL
from units import fittings as fit
from units.paint import BLACK, CHARCOAL, RED, cloth
from units.running_gear import axles, mudguard, wheel

PAINT = BLACK.but(roughness=0.35, edge=0.5)
NET = cloth("#3c5236", "#7f8d62", "#1f2c20", size=0.22)
SCRAPS = 420


def body():
    m = Model()
    axles(m, (-0.98, 1.0), 1.5, 0.38, 0.32, CHARCOAL)
    m.prism([(-1.5, 0.36), (1.5, 0.36), (1.54, 0.9), (0.6, 0.98), (-1.5, 0.98)], 1.5, PAINT, bevel=0.05)
    fit.cabin(m, -1.5, 0.62, 1.48, 0.98, 1.42, PAINT, rake=(0.05, 0.2), side_panes=3)
    fit.grille(m, (1.06, 0, 0.95), 0.4, 0.6, CHARCOAL, (0, 5, 0))
    fit.grille(m, (1.53, 0, 0.72), 0.8, 0.26, CHARCOAL, (90, 0, 90))
    for _ in m.mirrored():
        for x in (-0.98, 1.0):
            mudguard(m, x, 0.78, 0.38, 0.28, CHARCOAL)
        m.box((1.06, 0.52, 0.945), (0.85, 0.13, 0.02), RED, (0, 5, 0), bevel=0)
        m.tube((-0.45, 0.82, 0.36), (0.45, 0.82, 0.36), 0.045, GUNMETAL)
    m.pipe([(0.75, -0.78, 0.85), (0.5, -0.72, 1.5), (0.65, -0.72, 1.52)], 0.045, GUNMETAL)
    wheel(m, (-1.62, 0, 0.85), 0.34, 0.24, CHARCOAL, 90)
    fit.bull_bar(m, 1.6, 1.5, 0.42, 0.88)
    fit.lamps(m, (1.53, 0.56, 0.75), (-1.51, 0.62, 0.8))
    fit.mirrors(m, (0.5, 0.74, 1.0))
    _net(m)
    return m


def _net(m):
    """Thrown over the roof load and hanging down both sides, with scraps of cloth tied in."""
    rng = np.random.default_rng(3)
    section = np.array([(-0.86, 0.85), (-0.74, 1.38), (-0.4, 1.56), (0, 1.62), (0.4, 1.56), (0.74, 1.38), (0.86, 0.85)])
    ribs = np.array([[(x, y, z) for y, z in section] for x in np.linspace(-1.55, 0.1, 7)])
    ribs += rng.uniform(-0.05, 0.05, ribs.shape)
    m.loft(ribs, NET, bevel=0, smooth=70)
    across = rng.uniform(0, len(section) - 1, SCRAPS)
    centres = np.column_stack(
        [
            rng.uniform(-1.62, 0.25, SCRAPS),
            *(np.interp(across, range(len(section)), column) * 1.03 for column in section.T),
        ]
    )
    corners = (centres[:, None] + rng.uniform(-1, 1, (SCRAPS, 3, 3)) * (0.15, 0.13, 0.07)).reshape(-1, 3)
    m.mesh(corners, np.arange(len(corners)).reshape(-1, 3), NET)
