"""Walls and fences, in segments that are strung along any line."""
import numpy as np

from kit.materials import CONCRETE, STEEL
from terrain.catalogue import EVERYWHERE, HIGHLAND, SEGMENT_LENGTH, VALLEY, segment
from terrain.paints import FIELDSTONE, GREY_PLANK, MUD, MUD_ROOF, SANDBAG, TIN
from terrain.parts import block, sandbags, spaced

HALF = SEGMENT_LENGTH / 2


@segment(EVERYWHERE)
def wall(m, r):
    if r.setting in VALLEY:
        block(m, 0, 0, (SEGMENT_LENGTH + 0.1, 0.5, 1.25), MUD, taper=(1, 0.75), bevel=0.1)
        block(m, 0, 0, (0.55, 0.7, 1.5), MUD, bevel=0.12)
        return
    for layer in range(3):
        for x in spaced(SEGMENT_LENGTH, (0.6, 0.75, 0.5)[layer]):
            m.ball(
                (x, r.rng.uniform(-0.05, 0.05), 0.17 + layer * 0.3),
                (0.38, 0.36 - layer * 0.04, 0.21),
                FIELDSTONE,
                squareness=3.5,
                sides=8,
                rough=0.13,
                seed=r.rng.integers(999),
                smooth=0,
            )


@segment(HIGHLAND)
def fence(m, r):
    paint = GREY_PLANK.but(colour="#d0bc94", grime=0.2)
    for x in spaced(SEGMENT_LENGTH, 1.5):
        block(m, x, 0, (0.17, 0.17, 1.15), paint, bevel=0)
    for z in (0.45, 0.9):
        m.box((0, 0, z), (SEGMENT_LENGTH + 0.1, 0.09, 0.15), paint, bevel=0)


@segment(EVERYWHERE)
def wire(m, r):
    for x in spaced(SEGMENT_LENGTH, 1.5):
        block(m, x, 0, (0.14, 0.14, 1.6), CONCRETE, bevel=0)
    for z in (0.4, 0.9, 1.4):
        m.pipe([(-HALF, 0, z), (HALF, 0, z)], 0.025, STEEL)


@segment(EVERYWHERE)
def rampart(m, r):
    """Earth-filled baskets."""
    for x in spaced(SEGMENT_LENGTH, 1):
        block(m, x, 0, (0.97, 1, 1.3), SANDBAG.but(colour="#b5ad92", patches=("#a29a7e",)), bevel=0.09)
        block(m, x, 0, (0.7, 0.72, 0.04), MUD_ROOF.but(colour="#7d6647"), z=1.3, bevel=0)


@segment(EVERYWHERE)
def breastwork(m, r):
    sandbags(m, lambda t: np.array(((t - 0.5) * SEGMENT_LENGTH, 0, 0)), 3, r.rng)


@segment(VALLEY)
def pipeline(m, r):
    block(m, 0, 0, (0.35, 1.3, 0.4), CONCRETE)
    for y in (-0.3, 0.3):
        m.tube((-HALF - 0.05, y, 0.6), (HALF + 0.05, y, 0.6), 0.22, TIN)
        m.tube((-0.1, y, 0.6), (0.1, y, 0.6), 0.29, STEEL)
