"""The houses, barns and landmarks of the highland."""
import numpy as np

from kit.materials import CONCRETE
from terrain.catalogue import FRONTS, HIGHLAND, SLANTS, Layer, building, scenery
from terrain.models.rocks import stone
from terrain.paints import FIELDSTONE, GREY_PLANK, LIMEWASH, OPENING, PLANK, RED, TEAL, TIMBER, TIN, WHITE, mottled
from terrain.parts import block, door, facades, gabled, polar, spaced, window

TILES = tuple(mottled(colour, grime=0.3, grime_size=0.9) for colour in ("#a85d3f", "#b36c48", "#a0583d", "#915038"))
SLATES = tuple(mottled(colour, grime=0.3, grime_size=0.9) for colour in ("#66717e", "#727d89", "#5e6975", "#56606c"))
SHINGLES = tuple(mottled(colour, grime=0.35, grime_size=0.9) for colour in ("#8d7455", "#9a815f", "#82694c"))
OCHRE_PLASTER = LIMEWASH.but(colour="#e0bd78", patches=("#d1a964",))
BARN_RED = mottled("#9a4630", "#7d3626", size=0.25, stretch=(1, 1, 12))
SHUTTER_GREEN = mottled("#3f6b4a")
SETTS = tuple(mottled(colour) for colour in ("#9a9486", "#a59e8d", "#a69370", "#9b8865"))
STOREY_HEIGHT = 2.1


def dwelling(m, r, size, wall, roof, shutters):
    width, depth, height = size
    gabled(m, size, depth * 0.45, wall, roof, r.rng)
    block(m, 0, 0, (width + 0.12, depth + 0.12, 0.45), FIELDSTONE)
    for index, length in enumerate(facades(m, width, depth)):
        for z in np.arange(1.45, height - 0.6, STOREY_HEIGHT):
            for bay, x in enumerate(spaced(length, 1.85)):
                if (index, bay) == (0, 1) and z < STOREY_HEIGHT:
                    door(m, x, shutters, frame=WHITE)
                else:
                    window(m, x, z, shutters=shutters)
    block(m, width * 0.28, 0.5, (0.7, 0.7, depth * 0.45 + 0.8), FIELDSTONE, z=height)
    block(m, width * 0.28, 0.5, (0.4, 0.4, 0.1), OPENING, z=height + depth * 0.45 + 0.8)


@building(HIGHLAND, variants=2)
def cottage(m, r):
    dwelling(m, r, (r.pick(5.4, 4.8), 3.7, 2.7), *r.pick((LIMEWASH, TILES, SHUTTER_GREEN), (FIELDSTONE, SLATES, TEAL)))


@building(HIGHLAND, SLANTS)
def farmhouse(m, r):
    with m.at((0, 0.9, 0)):
        dwelling(m, r, (7.4, 4, 3), FIELDSTONE, TILES, SHUTTER_GREEN)
    with m.at((2.1, -1.2, 0), 90):
        gabled(m, (3.8, 3.1, 2.7), 1.4, LIMEWASH, TILES, r.rng)
    with m.at((2.1, -3.1, 0)):
        window(m, 0, 1.6, shutters=SHUTTER_GREEN)


@building(HIGHLAND)
def town_house(m, r):
    dwelling(m, r, (5.4, 4.2, 4.8), OCHRE_PLASTER, TILES, TIMBER)


@building(HIGHLAND, SLANTS)
def barn(m, r):
    gabled(m, (7, 4.8, 3), 2.3, BARN_RED, SHINGLES, r.rng, course=0.6, tile=0.45)
    for _ in facades(m, 7, 4.8):
        door(m, 0, TIMBER, (2.2, 2.2), WHITE)
        m.pipe([(-1.1, -0.16, 0), (1.1, -0.16, 2.2), (1.1, -0.16, 0), (-1.1, -0.16, 2.2)], 0.06, WHITE)


@building(HIGHLAND, SLANTS)
def shed(m, r):
    gabled(m, (3.4, 2.6, 1.9), 1, GREY_PLANK.but(stretch=(1, 1, 8)), SHINGLES, r.rng)
    with m.at((0, -1.3, 0)):
        door(m, 0.5, OPENING, (1.1, 1.5))


@building(HIGHLAND, SLANTS)
def clock_tower(m, r):
    with m.at((1.6, 0.2, 0)):
        dwelling(m, r, (5.6, 4.2, 3.2), LIMEWASH, SLATES, RED)
    with m.at((-2.5, -0.3, 0)):
        block(m, 0, 0, (2.9, 2.9, 8), FIELDSTONE, bevel=0.06)
        block(m, 0, 0, (3.5, 3.5, 3.2), mottled("#5c9684", "#4a7d70"), z=8, taper=(0.03, 0.03), bevel=0.05)
        for _ in facades(m, 2.9, 2.9):
            m.disc((0, 0, 6.4), 0.85, 0.12, WHITE, axis=(0, -1, 0))
            m.pipe([(0, -0.15, 7.1), (0, -0.15, 6.4), (0.45, -0.15, 6.2)], 0.07, OPENING)
            window(m, 0, 3.6)


@building(HIGHLAND, (-20,))
def windmill(m, r):
    m.lathe((0, 0, 0), [(2.2, 0), (1.5, 6)], LIMEWASH, sides=20)
    m.lathe((0, 0, 6), [(1.8, 0), (1.4, 0.9), (0.05, 2)], SHINGLES[2], sides=12, smooth=10)
    with m.at((0, -2.1, 0)):
        door(m, 0, TIMBER)
    m.tube((0, 0, 6.3), (0, -2.4, 6.7), 0.2, TIMBER)
    for angle in range(35, 360, 90):
        with m.at((0, -2.3, 6.7), (-14, 0, 0)), m.at(turn=(0, angle, 0)):
            m.box((2.4, 0, 0), (4.8, 0.16, 0.16), TIMBER)
            m.box((2.9, 0.05, 0.55), (3.6, 0.04, 1), WHITE, bevel=0)
            for x in np.linspace(1.1, 4.7, 6):
                m.box((x, 0, 0.55), (0.08, 0.1, 1.1), PLANK, bevel=0)


@building(HIGHLAND, (0,))
def silo(m, r):
    m.lathe((0, 0, 0), [(1.5 + 0.05 * (i % 2), i * 0.3) for i in range(20)], TIN, sides=20)
    m.lathe((0, 0, 5.7), [(1.65, 0), (0.3, 1), (0.3, 1.3)], RED, sides=12, smooth=10)


@building(HIGHLAND, (0,))
def ruin(m, r):
    """The stump of a round keep."""
    for angle in range(0, 360, 18):
        height = 3.8 + 2.4 * np.sin(np.radians(angle - 20)) + r.rng.uniform(-0.5, 0.5)
        block(m, *polar(2.3, angle)[:2], (0.8, 0.88, height), FIELDSTONE, turn=angle, bevel=0.06)
    m.prism([(2.4, 0), (6.5, 0), (6.3, 0.8), (5, 1.2), (4.6, 2.2), (2.4, 2.9)], 0.8, FIELDSTONE, y=0.6)
    for x, y in r.rng.normal((1, -1), 1.7, (24, 2)):
        stone(m, r, (x, y, 0), r.rng.uniform(0.2, 0.5))


@scenery(HIGHLAND, Layer.FLAT, FRONTS, floor=-1.6)
def bridge(m, r):
    """Its deck is level with the road, and its arches reach down to the water."""
    m.box((0, 0, -0.2), (11.5, 8, 0.3), SETTS[-1])
    for row, x in enumerate(spaced(13.6, 0.5)):
        for y in spaced(7.2, 0.6) + row % 2 * 0.3 - 0.15:
            if abs(x) + 0.25 * abs(y) < r.rng.uniform(6, 7.2):
                worn = abs(y) < r.rng.uniform(1.2, 3.2)
                m.box((x, y, -0.03), (0.46, 0.56, 0.08), SETTS[r.rng.integers(2) + 2 * worn], bevel=0)
    arch = [
        (centre + 2 * np.cos(t), -1.6 + 1.2 * np.sin(t)) for centre in (2.5, -2.5) for t in np.linspace(0, np.pi, 7)
    ]
    for _ in m.mirrored():
        m.prism([(-5.8, -1.6), (-5.8, 0.5), (5.8, 0.5), (5.8, -1.6), *arch], 0.6, FIELDSTONE, y=3.9)
        for x in spaced(11.6, 1):
            block(m, x, 3.9, (0.92, 0.75, 0.16), CONCRETE, z=0.5, bevel=0.04)
        for x in (-5.8, 0, 5.8):
            block(m, x, 3.95, (1, 1.05, 2.6), FIELDSTONE, z=-1.6, bevel=0.08)
