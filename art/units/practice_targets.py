"""Training targets: painted boards that are towed along on trolleys, and fold flat when hit."""
from kit import Model
from kit.geometry import symmetric
from kit.materials import STEEL, WOOD
from units.fittings import FORWARD
from units.paint import BONE, RED, YELLOW
from units.running_gear import axles

MAN = symmetric([(1.75, 0), (1.72, 0.16), (1.4, 0.19), (1.3, 0.5), (0.2, 0.44)])  # height, half width
VEHICLE = symmetric([(1.7, 0), (1.68, 0.5), (1.25, 0.62), (1.2, 1.1), (0.2, 1.1)])


def target(outline, size, lean):
    """The board leans back by that many degrees."""
    m = Model()
    with m.at(scale=size):
        axles(m, (-0.36, 0.36), 0.8, 0.15, 0.12, YELLOW)
        m.box((0, 0, 0.22), (1.0, 0.66, 0.08), STEEL)
    with m.at((0.2 * size, 0, 0.26 * size), (0, -lean, 0)):
        m.box((-0.05, 0, 0.5), (0.08, 0.12, 1.0), WOOD)
        m.loft([[(x, y, z) for z, y in outline] for x in (0, 0.07)], BONE)
        for ring, (radius, paint) in enumerate(((0.38, RED), (0.26, BONE), (0.13, RED)), 1):
            m.disc((-ring * 0.004, 0, 0.8), radius, 0.07 + ring * 0.008, paint, FORWARD, bevel=0)
    return m
