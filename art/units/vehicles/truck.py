"""Troop Truck: a bonneted lorry with a canvas back. Our own supply truck is the same lorry in olive."""
import numpy as np

from kit import Model
from kit.geometry import symmetric
from kit.materials import GUNMETAL, SOOT, STEEL
from units import fittings as fit
from units.paint import BONE, CHARCOAL, OLIVE, cloth
from units.running_gear import axles, mudguard

TILT_SECTION = [(2.0, 0), (1.96, 0.5), (1.8, 0.82), (1.55, 0.9), (1.15, 0.9)]  # height, half width
HOOPS = 5


def body():
    m = _lorry(CHARCOAL, cloth("#a83a24", "#93301e", size=0.6))
    fit.chevron(m, (0.72, 0, 1.7), 0.6)
    return m


def friendly_body():
    m = _lorry(OLIVE, cloth("#74834a", "#66743f", size=0.6))
    m.box((-0.98, 0, 2.01), (2.42, 0.3, 0.03), BONE, bevel=0)
    m.box((0.72, 0, 1.7), (0.6, 0.3, 0.02), BONE, bevel=0)
    return m


def chassis(m, paint):
    axles(m, (-1.55, -0.7, 1.5), 1.56, 0.39, 0.32, paint)
    m.box((0, 0, 0.56), (4.2, 0.8, 0.2), GUNMETAL)
    for _ in m.mirrored():
        mudguard(m, 1.5, 0.74, 0.4, 0.44, paint)
        fit.drum(m, (0.15, 0.68, 0.56), 0.17, 0.65, paint, fit.FORWARD)
        m.box((0.75, 0.82, 0.5), (0.45, 0.22, 0.04), STEEL)
    fit.lamps(m, (2.05, 0.7, 0.9), (-2.22, 0.7, 0.72))


def _lorry(paint, canvas):
    m = Model()
    chassis(m, paint)
    m.box((0.76, 0, 0.92), (0.9, 1.56, 0.56), paint, bevel=0.04)
    fit.cabin(m, 0.31, 1.21, 1.56, 1.2, 1.7, paint, rake=(0.04, 0.2))
    m.prism([(1.2, 0.62), (2.12, 0.62, 0.9), (2.1, 1.1, 0.8), (1.2, 1.22, 0.9)], 1.15, paint, bevel=0.07)
    fit.grille(m, (2.12, 0, 0.86), 0.7, 0.36, paint, (90, 0, 90))
    fit.grille(m, (1.6, 0, 1.17), 0.36, 0.5, paint, (0, 7, 0))
    fit.bull_bar(m, 2.2, 1.8, 0.55, 0.95)
    fit.mirrors(m, (1.1, 0.78, 1.25))
    m.pipe([(0.28, -0.84, 0.7), (0.28, -0.84, 1.9), (0.18, -0.9, 2.0)], 0.045, STEEL)
    m.box((-0.98, 0, 1.0), (2.44, 1.84, 0.38), paint)
    _tilt(m, canvas)
    return m


def _tilt(m, canvas):
    """The canvas sags between its hoops."""
    outline = np.array(symmetric(TILT_SECTION))
    stations = np.linspace(-2.18, 0.22, HOOPS * 2 - 1)
    m.loft(
        [
            [(x, y * (0.97 if i % 2 else 1), z - (0.05 if i % 2 else 0)) for z, y in outline]
            for i, x in enumerate(stations)
        ],
        canvas.but(grime_size=0.25),
        bevel=0,
        smooth=30,
    )
    m.box((-2.19, 0, 1.48), (0.02, 1.3, 0.56), SOOT, bevel=0)
    fit.bedroll(m, (-2.21, 0, 1.8), 1.4, 0.08, canvas)
    for _ in m.mirrored():
        for x in stations[::2]:
            m.pipe([(x, y, z) for z, y in TILT_SECTION], 0.018, canvas.but(colour="#3a2f28", patches=()))
            m.box((x, 0.93, 1.0), (0.07, 0.04, 0.38), STEEL, bevel=0.01)
