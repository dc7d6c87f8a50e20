"""The mud-brick villages of the dry valley."""
import numpy as np

from terrain.catalogue import EVERYWHERE, SLANTS, VALLEY, building, scenery
from terrain.models.rocks import stone
from terrain.paints import AMBER, FIELDSTONE, LIMEWASH, MUD, MUD_ROOF, OPENING, RED, STRAW, TEAL, TIMBER, WHITE, mottled
from terrain.parts import awning, block, crate, door, facades, polar, spaced, window

CLAY = mottled("#b4643a", "#96502e", size=0.4)
GLAZE = mottled("#3f9a9a", "#2f7f8a", size=0.6, roughness=0.35)


def storey(m, at, size, wall, entrance=None):
    """A flat-roofed room with a parapet, and roof beams that stick out of the walls."""
    width, depth, height = size
    with m.at(at):
        block(m, 0, 0, size, wall, bevel=0.1)
        block(m, 0, 0, (width - 0.3, depth - 0.3, 0.04), MUD_ROOF, z=height, bevel=0)
        for side in (-1, 1):
            block(m, 0, side * (depth / 2 - 0.16), (width + 0.02, 0.34, 0.6), wall, z=height - 0.2, bevel=0.1)
            block(m, side * (width / 2 - 0.16), 0, (0.34, depth - 0.02, 0.58), wall, z=height - 0.2, bevel=0.1)
        for index, length in enumerate(facades(m, width, depth)):
            for x in spaced(length - 0.4, 0.8):
                m.tube((x, 0, height - 0.3), (x, -0.35, height - 0.3), 0.08, TIMBER, sides=6)
            for bay, x in enumerate(spaced(length, 1.8)):
                if entrance and index == bay == 0:
                    door(m, x, entrance)
                else:
                    window(m, x, height * 0.52, LIMEWASH, size=(0.5, 0.7))


def jar(m, x, y, z=0.0, size=1.0):
    with m.at((x, y, z), scale=size):
        m.lathe(
            (0, 0, 0), [(0.18, 0), (0.36, 0.35), (0.33, 0.6), (0.15, 0.8), (0.2, 0.9), (0.12, 0.9), (0.1, 0.6)], CLAY
        )


def rug(m, x, y, z, paint):
    block(m, x, y, (1.7, 1.15, 0.04), paint, z=z, turn=8, bevel=0)
    block(m, x, y, (1.2, 0.7, 0.06), AMBER, z=z, turn=8, bevel=0)
    block(m, x, y, (0.9, 0.45, 0.08), paint, z=z, turn=8, bevel=0)


@building(VALLEY, variants=2)
def mud_house(m, r):
    storey(m, (-0.8, 0.3, 0), (4.6, 4, 2.9), MUD, r.pick(TEAL, TIMBER))
    storey(m, (2.4, 0.7, 0), (2.2, 3, 2.1), MUD)
    awning(m, 2.3, -1.6, (2.2, 1.6, 1.8), (STRAW,))
    if r.variant:
        storey(m, (-1.9, 1.1, 2.9), (2.2, 2.2, 1.5), MUD)
    else:
        rug(m, -1.2, 0.4, 2.95, RED)
    jar(m, 0.6, 1.4, 2.9)
    jar(m, 0.6, -2.1)


@building(VALLEY)
def tall_house(m, r):
    storey(m, (0, 0, 0), (5.6, 4.4, 2.8), LIMEWASH, TEAL)
    storey(m, (-1.2, 0.6, 2.8), (3.1, 3.1, 2.3), LIMEWASH, RED)
    with m.at((0, 0, 2.8)):
        awning(m, 1.55, 0.7, (2, 2.2, 1.9), (TEAL, WHITE))
    m.disc((-1.6, 1, 5.1), 0.5, 0.9, TEAL)
    for step in range(6):
        block(m, 3.2, -1.7 + step * 0.55, (0.9, 0.56, 0.45 * (step + 1)), MUD)


@building(VALLEY, variants=2)
def hut(m, r):
    storey(m, (0, 0, 0), (3.6, 3.2, 2.4), r.pick(MUD, LIMEWASH), r.pick(TIMBER, RED))
    if r.variant:
        m.ball((0, 0, 2.4), (1.2, 1.2, 1), MUD, sides=20)
    else:
        for x in np.linspace(-1, -0.2, 4):
            m.tube((x, -0.6, 2.55), (x + 0.1, 0.9, 2.55), 0.14, STRAW, sides=6)
    m.ball((2.4, -0.6, 0.2), (0.75, 0.75, 0.95), MUD)
    m.disc((2.4, -0.6, 1.1), 0.2, 0.08, OPENING)


@building(VALLEY, SLANTS)
def bathhouse(m, r):
    storey(m, (-1.2, 0, 0), (5, 5, 3.3), LIMEWASH, TEAL)
    storey(m, (2.8, -0.3, 0), (3.2, 3.6, 2.4), LIMEWASH)
    m.disc((-1.2, 0, 3.3), 1.95, 0.5, LIMEWASH, sides=8)
    m.ball((-1.2, 0, 3.8), (1.75, 1.75, 1.6), GLAZE, sides=24)
    m.ball((2.8, -0.3, 2.4), 1.1, LIMEWASH, sides=20)


@building(VALLEY, SLANTS)
def mud_tower(m, r):
    block(m, 0, 0, (3.8, 3.8, 5), MUD, taper=(0.8, 0.8), bevel=0.12)
    storey(m, (0, 0, 4.8), (3.4, 3.4, 1.9), MUD)
    for length in facades(m, 3.1, 3.1):
        for x in spaced(length + 0.8, 1.3):
            block(m, x, 0, (0.6, 0.4, 0.5), MUD, z=7, bevel=0.08)
    with m.at((0, -1.85, 0)):
        door(m, 0, TIMBER)


@building(VALLEY, SLANTS, variants=2)
def ruin(m, r):
    block(m, 0, 0, (5, 3.8, 0.06), MUD_ROOF, bevel=0)
    for turn, length, reach, height in ((0, 5, 1.9, 0.9), (90, 3.8, 2.5, 1.6), (180, 5, 1.9, 2.7), (270, 3.8, 2.5, 2)):
        with m.at(turn=turn):
            xs = np.linspace(-length / 2, length / 2, 9)
            tops = (height + np.cumsum(r.rng.normal(0, 0.38, 9))).clip(0.2, 3)
            m.prism([(xs[-1], 0), (xs[0], 0), *zip(xs, tops)], 0.45, r.pick(MUD, LIMEWASH), y=-reach, bevel=0.06)
    for x, y in r.rng.normal(0, 1.3, (22, 2)):
        stone(m, r, (x, y, 0), r.rng.uniform(0.15, 0.42))
    for x in (-1.2, 0.1, 0.7):
        m.tube((x, 1.7, 1.9), (x + r.rng.uniform(-1, 1), -0.9, 0.1), 0.1, TIMBER, sides=6)


@scenery(EVERYWHERE, headings=SLANTS, variants=3)
def stall(m, r):
    awning(m, 0, 0.2, (2.9, 2, 2), (r.pick(CLAY, AMBER, TEAL), LIMEWASH))
    for x, produce in ((-0.95, "#d9822b"), (0, "#7da23a"), (0.95, "#b8382b")):
        crate(m, x, -1.2, 0.8)
        m.ball((x, -1.2, 0.65), (0.34, 0.34, 0.2), mottled(produce), rough=0.2)


@scenery(VALLEY)
def jars(m, r):
    for angle, size in ((0, 1.2), (130, 1), (240, 0.8)):
        jar(m, *polar(0.5, angle)[:2], size=size)


@scenery(EVERYWHERE)
def well(m, r):
    m.lathe((0, 0, 0), [(1, 0), (1, 0.8), (0.68, 0.8), (0.68, 0.3)], r.local(LIMEWASH, FIELDSTONE))
    m.disc((0, 0, 0.3), 0.68, 0.2, GLAZE.but(colour="#1f4a55", patches=()))
    m.pipe([(-0.9, -0.3, 0), (-0.9, -0.3, 2), (0.9, 0.3, 2), (0.9, 0.3, 0)], 0.09, TIMBER)
    m.pipe([(0, 0, 2), (0, 0, 1)], 0.04, STRAW)
