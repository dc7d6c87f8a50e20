"""Repair Rig: a plated lorry with a yellow crane and a workshop's worth of stores."""
from kit import Model
from kit.materials import GUNMETAL, STEEL
from units import fittings as fit
from units.paint import ASH, BLACK, BRIGHT_STEEL, CHARCOAL, RED, YELLOW
from units.running_gear import wheel
from units.vehicles.truck import chassis


def body():
    m = Model()
    chassis(m, CHARCOAL)
    m.prism([(0.5, 0.62), (2.2, 0.62, 0.75), (2.25, 1.0, 0.7), (1.65, 1.25), (0.5, 1.25)], 1.7, ASH, bevel=0.04)
    fit.cabin(m, 0.5, 1.65, 1.7, 1.25, 1.7, ASH, rake=(0.05, 0.35), side_panes=2, glazing=(0.35, 0.7))
    with fit.slope(m, (1.65, 1.25), (2.25, 1.0)):
        fit.grille(m, (0, 0, 0), 0.35, 0.8, ASH)
    for stripe in range(8):
        m.box((2.3, -0.84 + stripe * 0.24, 0.62), (0.2, 0.24, 0.26), BLACK if stripe % 2 else YELLOW, bevel=0.01)
    m.box((-0.9, 0, 0.88), (2.7, 1.9, 0.14), CHARCOAL)
    for _ in m.mirrored():
        fit.locker(m, (-1.15, 0.78, 0.95), (1.2, 0.32, 0.34), ASH)
        fit.rivets(m, (0.6, 0.86, 1.15), (1.55, 0.86, 1.15), 7, STEEL)
        m.box((-2.1, 0.88, 0.8), (0.18, 0.18, 0.7), YELLOW)
        m.disc((0.75, 0.5, 1.7), 0.09, 0.13, YELLOW.but(colour="#ff8a10", glow=0.7))
    for x, paint in ((0.3, RED), (0.05, ASH.but(colour="#3a74a8"))):
        m.lathe((x, 0.7, 0.95), [(0.11, 0), (0.11, 0.5), (0.04, 0.62), (0.04, 0.7)], paint)
    wheel(m, (-0.05, -0.5, 1.1), 0.37, 0.28, CHARCOAL, (90, 0, 0))
    fit.crate(m, (-1.9, 0.3, 0.95), (0.45, 0.55, 0.3))
    _crane(m)
    return m


def _crane(m):
    m.disc((-1.3, 0, 0.95), 0.42, 0.16, GUNMETAL)
    m.prism([(-1.75, 1.1), (-0.95, 1.1), (-1.2, 1.8), (-1.6, 1.8)], 0.5, YELLOW, bevel=0.04)
    m.tube((-1.0, 0, 1.25), (-0.35, 0, 1.92), 0.06, BRIGHT_STEEL)
    with m.at((-1.45, 0, 1.72), (0, -14, 0)):
        m.box((0.65, 0, 0), (1.9, 0.36, 0.28), YELLOW, bevel=0.04)
        m.box((2.1, 0, 0), (1.3, 0.25, 0.19), YELLOW, bevel=0.03)
        for x in (1.1, 1.3, 1.5):
            m.box((x, 0, 0), (0.09, 0.37, 0.29), BLACK, bevel=0.03)
        fit.drum(m, (-0.1, 0, 0.26), 0.14, 0.3, GUNMETAL)
        m.disc((2.75, -0.08, 0), 0.16, 0.16, GUNMETAL, (0, 1, 0))
        m.pipe([(-0.1, 0, 0.38), (2.75, 0, 0.17)], 0.015, GUNMETAL)
    m.pipe([(1.37, 0, 2.4), (1.37, 0, 2.0), (1.45, 0, 1.92), (1.38, 0, 1.82), (1.3, 0, 1.9)], 0.028, RED)
