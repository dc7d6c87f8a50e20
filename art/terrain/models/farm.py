"""What lies about in yards, fields and harbours."""
import numpy as np

from kit.materials import GLASS, RUBBER, STEEL
from terrain.catalogue import EVERYWHERE, FRONTS, HIGHLAND, SLANTS, Layer, scenery
from terrain.paints import GREY_PLANK, OPENING, PLANK, RED, STRAW, TEAL, TIMBER, WHITE, mottled
from terrain.parts import block, wheel

EARTH = mottled("#8f734e", "#7d6342", size=0.3)
CUT_WOOD = mottled("#d6b57c")


@scenery(EVERYWHERE, headings=SLANTS)
def cart(m, r):
    block(m, 0, 0, (2.2, 1.3, 0.4), PLANK, z=0.55)
    m.ball((0, 0, 1.05), (1, 0.6, 0.45), STRAW, rough=0.1)
    for _ in m.mirrored():
        wheel(m, -0.1, 0.75, 0.55, TIMBER, 0.12)
        m.pipe([(1, 0.45, 0.65), (2.4, 0.35, 0.1)], 0.06, TIMBER)


@scenery(EVERYWHERE, Layer.FLAT, FRONTS, variants=2, spread=0.3)
def plough(m, r):
    """A short stretch of turned earth."""
    for x, y in r.rng.uniform(-1, 1, (14, 2)) * (0.48, 0.17):
        m.ball((x, y, 0), (0.2, 0.15, 0.15 - abs(y) * 0.4), EARTH, sides=6, rough=0.25, seed=r.rng.integers(999))


@scenery(HIGHLAND, variants=2)
def haystack(m, r):
    with m.at(scale=r.pick(1, 0.8)):
        m.lathe((0, 0, 0), [(1.1, 0), (1.2, 0.6), (0.95, 1.4), (0.45, 2.1), (0.05, 2.4)], STRAW, smooth=80)
        m.pipe([(0, 0, 2), (0, 0, 3)], 0.05, TIMBER)


@scenery(HIGHLAND, headings=SLANTS)
def bale(m, r):
    wheel(m, 0, 0, 0.62, STRAW, 1.1)


@scenery(HIGHLAND, headings=SLANTS)
def logs(m, r):
    for layer in range(3):
        for x in (np.arange(4 - layer) - (3 - layer) / 2) * 0.58:
            end, z = r.rng.uniform(1.5, 1.9), 0.3 + layer * 0.48
            m.tube((x, -end, z), (x, end, z), 0.29, TIMBER.but(colour="#74553a", stretch=(1, 8, 1)))
            m.tube((x, -end - 0.02, z), (x, -end, z), 0.24, CUT_WOOD)


@scenery(HIGHLAND, Layer.FLAT)
def stump(m, r):
    m.lathe((0, 0, 0), [(0.5, 0), (0.33, 0.2), (0.3, 0.5)], TIMBER, sides=7)
    m.disc((0, 0, 0.5), 0.26, 0.02, CUT_WOOD, bevel=0)


@scenery(EVERYWHERE, variants=4, spread=0.5)
def sheep(m, r):
    with m.at(turn=r.pick(20, 160, 230, 310)):
        m.ball((0, 0, 0.6), (0.6, 0.38, 0.36), mottled(r.local(r.pick("#e9e2cf", "#6b4a33"), "#efeadb")), rough=0.07)
        m.ball((0.68, 0, r.pick(0.35, 0.8)), (0.22, 0.15, 0.16), OPENING)
        for _ in m.mirrored():
            m.pipe([(-0.33, 0.18, 0), (-0.3, 0.18, 0.5), (0.3, 0.18, 0.5), (0.33, 0.18, 0)], 0.06, OPENING)


@scenery(HIGHLAND, headings=SLANTS)
def tractor(m, r):
    block(m, 0.5, 0, (1.7, 0.8, 0.7), TEAL, z=0.5, bevel=0.1)
    block(m, -0.6, 0, (1, 1, 1.2), GLASS, z=0.7)
    block(m, -0.6, 0, (1.2, 1.15, 0.12), WHITE, z=1.9)
    m.pipe([(0.8, 0.2, 1.2), (0.8, 0.2, 1.9)], 0.06, STEEL)
    for _ in m.mirrored():
        wheel(m, -0.6, 0.72, 0.7, RUBBER, 0.4)
        wheel(m, 1, 0.6, 0.4, RUBBER)


@scenery(HIGHLAND, Layer.FLAT, SLANTS)
def boat(m, r):
    hull = np.array([(-1.4, -0.45), (0, -0.62), (1, -0.42), (1.7, 0), (1, 0.42), (0, 0.62), (-1.4, 0.45)])
    m.stack([(hull * 0.8, 0), (hull, 0.4), (hull * 0.86, 0.4), (hull * 0.75, 0.1)], WHITE)
    m.slab(hull * 0.78, 0.1, 0.16, PLANK)
    for x in (-0.7, 0.4):
        block(m, x, 0, (0.28, 1, 0.06), RED, z=0.32)


@scenery(HIGHLAND, Layer.FLAT, SLANTS)
def jetty(m, r):
    for y in np.arange(-2.2, 2.3, 0.4):
        block(m, r.rng.uniform(-0.05, 0.05), y, (1.6, 0.34, 0.08), GREY_PLANK.but(colour="#ad9878"), z=0.4, bevel=0)
    for x in (-0.8, 0.8):
        for y in (-2.1, 0, 2.1):
            m.tube((x, y, 0), (x, y, 0.8), 0.11, TIMBER, sides=6)
