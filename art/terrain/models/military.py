"""The Road Guard's positions and base, and the attackers' camps."""
import numpy as np

from kit.geometry import circle
from kit.materials import CANVAS, CONCRETE, GLASS, STEEL
from terrain.catalogue import EVERYWHERE, SLANTS, Layer, building, scenery
from terrain.models.rocks import outcrop, scree
from terrain.paints import AMBER, GUARD_BLUE, OLIVE, OPENING, PLANK, RED, TIMBER, TIN, WHITE, mottled
from terrain.parts import block, crate, door, facades, lattice, polar, sandbags, spaced, window

KNOLL_HEIGHT = 2.6
APRON_RADIUS = 4.9
PALE_CONCRETE = CONCRETE.but(colour="#c6c2b4", grime=0.2)
ASH = CANVAS.but(colour="#45444a")
OXBLOOD = mottled("#9c2f24")


@scenery(EVERYWHERE, Layer.FLAT, spread=2.7)
def emplacement(m, r):
    m.disc((0, 0, 0), 2.5, 0.05, mottled("#7f6846", "#6c573a", size=0.7, bump=0.5), sides=24, bevel=0)
    with m.at(turn=20):
        for y in spaced(2.6, 0.42):
            block(m, 0, y, (r.rng.uniform(2.4, 2.9), 0.35, 0.1), PLANK, bevel=0)
    sandbags(m, lambda t: polar(2.5, 290 + 320 * t), 3, r.rng)
    crate(m, -1.2, 1.2, 0.7, turn=40, paint=OLIVE)


@scenery(EVERYWHERE, Layer.FLAT, spread=3.9)
def knoll(m, r):
    """An emplacement on high ground."""
    outcrop(m, r, (5, 5), KNOLL_HEIGHT, level_top=True)
    scree(m, r, (4.6, 4.6), 10)
    with m.at((0, 0, KNOLL_HEIGHT), scale=0.95):
        emplacement(m, r)


@scenery(EVERYWHERE, Layer.FLAT, spread=3.8)
def apron(m, r):
    """The paved circle in which a road ends: what the attackers must not reach."""
    m.disc((0, 0, 0), APRON_RADIUS, 0.06, CONCRETE.but(colour="#8f8e88", dust=0, grime_size=0.8), sides=48)
    for angle in range(0, 360, 15):
        m.box(
            polar(APRON_RADIUS - 0.25, angle, 0.06),
            (0.45, 1.15, 0.08),
            (WHITE, GUARD_BLUE)[angle // 15 % 2],
            turn=angle,
        )
    shield = np.array([(0, -2.5), (1.5, -1.3), (2, 0.3), (2, 1.8), (0, 2.3), (-2, 1.8), (-2, 0.3), (-1.5, -1.3)])
    m.slab(shield, 0.06, 0.07, WHITE, bevel=0)
    m.slab(shield * 0.86, 0.07, 0.08, GUARD_BLUE, bevel=0)
    m.slab([(0, 0.9), (-1.3, -0.2), (-1.1, -0.9), (0, 0), (1.1, -0.9), (1.3, -0.2)], 0.08, 0.09, WHITE, bevel=0)


def standard(m, at, height, cloth, emblem):
    """A pennant with one bar."""
    m.tube(at, np.add(at, (0, 0, height)), 0.07, TIN, sides=6)
    xs = np.linspace(0, 2.9, 16)
    for columns, paint in ((xs[:3], cloth), (xs[2:5], emblem), (xs[4:], cloth)):
        points = [
            np.add(at, (x, 0.14 * np.sin(x * 4) + side * 0.1 * x, height - 0.8 + side * (0.75 - 0.25 * x)))
            for x in columns
            for side in (1, -1)
        ]
        m.mesh(points, [[i, i + 1, i + 3, i + 2] for i in range(0, len(points) - 2, 2)], paint, smooth=80)


@scenery(EVERYWHERE, spread=0.4)
def flag(m, r):
    m.disc((0, 0, 0), 0.4, 0.25, PALE_CONCRETE)
    standard(m, (0, 0, 0), 4.6, GUARD_BLUE, WHITE)


@scenery(EVERYWHERE, spread=0.4)
def banner(m, r):
    standard(m, (0, 0, 0), 4.6, OXBLOOD, ASH)


@building(EVERYWHERE, SLANTS)
def headquarters(m, r):
    block(m, 0, 0, (7.4, 4.8, 2.7), PALE_CONCRETE, bevel=0.1)
    block(m, 0, 0, (7.7, 5.1, 0.35), GUARD_BLUE, z=2.5, bevel=0.05)
    block(m, 0, 0, (7.2, 4.6, 0.06), CONCRETE, z=2.85, bevel=0)
    for index, length in enumerate(facades(m, 7.4, 4.8)):
        for bay, x in enumerate(spaced(length, 1.5)):
            if (index, bay) == (0, 2):
                door(m, x, STEEL, (1.1, 1.9), AMBER)
            else:
                window(m, x, 1.6, size=(0.9, 0.5))
    with m.at((-1.6, 0.3, 2.9)):
        block(m, 0, 0, (3, 3, 0.9), PALE_CONCRETE)
        block(m, 0, 0, (2.8, 2.8, 0.9), GLASS.but(colour="#2d5a72"), z=0.9, taper=(1.12, 1.12))
        block(m, 0, 0, (3.5, 3.5, 0.5), GUARD_BLUE, z=1.8, taper=(0.6, 0.6), bevel=0.05)
        standard(m, (0, 0, 2.2), 4.4, GUARD_BLUE, WHITE)
    m.tube((2.1, 0.5, 2.9), (2.1, 0.5, 4), 0.2, STEEL)
    m.lathe(
        (2.1, 0.5, 4), [(0, 0), (0.6, 0.1), (1, 0.5), (0.55, 0.18), (0, 0.08)], PALE_CONCRETE, axis=(0.6, -0.6, 0.6)
    )
    m.pipe([(2.1, 0.5, 4), (2.7, -0.1, 4.6)], 0.05, STEEL)
    for x in (1, 2.2):
        block(m, x, -1.6, (0.9, 0.7, 0.45), TIN, z=2.9)


@building(EVERYWHERE, SLANTS)
def hangar(m, r):
    paint = r.local(mottled("#a89b6e", "#8b8558"), OLIVE)
    arch = [(2.5 * np.cos(t), 2.7 * np.sin(t)) for t in np.linspace(0, np.pi, 14)]
    m.prism(arch, 6, paint, smooth=40)
    for y in np.linspace(-3, 3, 8):
        m.prism(np.array(arch) * 1.03, 0.13, paint, y=y, smooth=40)
    with m.at((0, -3.05, 0)):
        door(m, 0, OPENING, (2.2, 1.8), WHITE)


@building(EVERYWHERE, (30,))
def watchtower(m, r):
    lattice(m, [(1, 0), (0.85, 1.9), (0.75, 3.8)], TIMBER)
    block(m, 0, 0, (2.2, 2.2, 0.9), PLANK, z=3.8)
    block(m, 0, 0, (1.8, 1.8, 0.8), OPENING, z=4.7)
    block(m, 0, 0, (2.7, 2.7, 0.6), OLIVE, z=5.5, taper=(0.15, 0.15))


@building(EVERYWHERE, SLANTS)
def guard_hut(m, r):
    block(m, 0, 0, (2.4, 2.2, 2.2), PALE_CONCRETE)
    block(m, 0, 0, (2.9, 2.7, 0.2), TIN, z=2.2)
    for length in facades(m, 2.4, 2.2):
        window(m, 0, 1.45, size=(1.4, 0.6))
        for index, x in enumerate(spaced(length, 0.4)):
            block(m, x, 0, (0.4, 0.06, 0.5), (RED, WHITE)[index % 2], bevel=0)
    for index in range(7):
        m.box(
            (1.7 + index * 0.1, -0.6, 0.4 + index * 0.55), (0.16, 0.16, 0.57), (RED, WHITE)[index % 2], turn=(0, 10, 0)
        )


def ridge_tent(m, cloth, trim):
    profile = np.array([(-1.5, 0), (1.5, 0), (1.4, 0.9), (0, 2.1), (-1.4, 0.9)])
    m.prism(profile, 3.8, cloth, bevel=0.08)
    for y in (-1.2, 1.2):
        m.prism(profile * 1.02, 0.25, trim, y=y)
    m.prism([(-0.55, 0), (0.55, 0), (0, 1.6)], 0.06, OPENING, y=-1.9, bevel=0)
    for x, y in circle(4) * (2, 2.4):
        m.pipe([(x, y, 0.9), (x * 1.4, y, 0)], 0.025, WHITE)


@scenery(EVERYWHERE, headings=SLANTS)
def tent(m, r):
    ridge_tent(m, CANVAS.but(colour="#80854f"), OLIVE)


@scenery(EVERYWHERE, headings=SLANTS)
def enemy_tent(m, r):
    ridge_tent(m, ASH, OXBLOOD)


@scenery(EVERYWHERE, headings=(20,))
def mast(m, r):
    for stage in range(5):
        lattice(m, [(0.6 - 0.1 * s, 1.7 * s) for s in (stage, stage + 1)], (RED, WHITE)[stage % 2], 0.045)
    m.disc((0, -0.3, 6.2), 0.5, 0.3, WHITE, axis=(-0.5, -1, 0))


@scenery(EVERYWHERE, variants=2, spread=0.6)
def hedgehog(m, r):
    for angle in (0, 120, 240):
        m.box((0, 0, 0.5), (1.7, 0.17, 0.17), STEEL, turn=(0, 35, angle + r.pick(10, 55)))
