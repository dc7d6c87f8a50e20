"""Oil, power and freight."""
import numpy as np

from kit.materials import CONCRETE, RUST, STEEL
from terrain.catalogue import EVERYWHERE, HIGHLAND, SLANTS, VALLEY, building, scenery
from terrain.paints import AMBER, OLIVE, OPENING, PLANK, RED, TEAL, TIMBER, TIN, WHITE, mottled
from terrain.parts import barrel, block, crate, door, facades, gabled, lattice, polar, spaced, window

TANK_WHITE = mottled(
    "#dcd8cb", "#b39673", size=0.6, patch_cover=0.2, stretch=(1, 1, 7), roughness=0.5, dust=0.4, grime=0.1
)
SHEETING = (TIN, TIN.but(colour="#8d979b"), TIN.but(colour="#a7acab"))


@building(VALLEY, (0,), variants=2)
def oil_tank(m, r):
    radius, height = r.pick((3.1, 3.8), (2.2, 4.4))
    m.disc((0, 0, 0), radius + 0.35, 0.2, CONCRETE, sides=32)
    m.lathe(
        (0, 0, 0),
        [(radius, 0), (radius, height), (radius - 0.15, height), (radius - 0.15, height - 0.15), (0.3, height + 0.4)],
        TANK_WHITE,
        sides=32,
        smooth=25,
    )
    m.disc((0, 0, height * 0.6), radius + 0.02, 0.55, r.pick(TEAL, AMBER), sides=32, bevel=0)
    m.disc((0, 0, height + 0.3), 0.4, 0.3, STEEL)
    for angle in range(0, 360, 30):
        m.pipe([(0, 0, height + 0.44), polar(radius - 0.15, angle, height - 0.13)], 0.035, TIN)
    stairs = [polar(radius + 0.3, 215 + 85 * t, height * t) for t in np.linspace(0, 1, 14)]
    for step in stairs:
        m.box(step, (0.5, 0.55, 0.08), STEEL, bevel=0)
    m.pipe([step * (1.08, 1.08, 1) + (0, 0, 0.6) for step in stairs], 0.04, AMBER)


@building(VALLEY, SLANTS)
def pumpjack(m, r):
    block(m, 0, 0, (5.6, 1.8, 0.25), CONCRETE)
    lattice(m, [(0.7, 0.2), (0.42, 1.8), (0.15, 3.3)], STEEL)
    with m.at((0, 0, 3.45), (0, -12, 0)):
        m.box((0, 0, 0), (4.4, 0.32, 0.4), AMBER)
        m.prism([(2, 0.7), (2.5, 0.5), (2.75, -0.1), (2.55, -0.95), (2, -0.3)], 0.5, AMBER)
    m.pipe([(2.6, 0, 3.4), (2.6, 0, 0)], 0.05, STEEL)
    block(m, -1.9, 0, (1.2, 0.7, 1.1), TEAL, z=0.2)
    for _ in m.mirrored():
        m.disc((-1.9, 0.4, 1.1), 0.75, 0.18, STEEL, axis=(0, 1, 0))
        m.pipe([(-2.2, 0.62, 1.3), (-2.1, 0.2, 3)], 0.07, STEEL)


@building(VALLEY, SLANTS)
def refinery(m, r):
    block(m, 0, 0, (7, 4.4, 0.2), CONCRETE)
    for x, radius, height in ((-2.2, 0.85, 8.5), (-0.2, 0.62, 6.2)):
        m.lathe(
            (x, 0.8, 0), [(radius, 0), (radius, height), (radius * 0.6, height + 0.4), (0, height + 0.5)], TANK_WHITE
        )
        for z in np.arange(2.2, height, 2):
            m.disc((x, 0.8, z), radius + 0.35, 0.1, AMBER)
        m.pipe([(x, 0.8, height + 0.4), (x, -0.5, height + 0.4), (x, -0.5, 1.9), (1.5, -0.9, 1.9)], 0.13, TIN)
    m.fuselage([(-0.6, 1.1, 0.2, 0.2), (-0.2, 1.1, 0.8, 0.8), (2.8, 1.1, 0.8, 0.8), (3.2, 1.1, 0.2, 0.2)], TIN, y=-1.1)
    for band in range(6):
        m.disc((2.3, 1.1, band * 1.3), 0.4, 1.3, (WHITE, RED)[band % 2], bevel=0)
    m.disc((2.3, 1.1, 7.8), 0.3, 0.03, OPENING)


@building(EVERYWHERE, SLANTS)
def warehouse(m, r):
    gabled(m, (8.4, 5, 3), 1.2, CONCRETE.but(colour="#c4bba5"), SHEETING, r.rng, course=1.5, tile=0.4)
    for index, length in enumerate(facades(m, 8.4, 5)):
        for x in spaced(length, 2.6):
            if index:
                window(m, x, 1.9, size=(1.3, 0.6))
            else:
                door(m, x, TEAL, (1.8, 2.1), STEEL)
    for x in spaced(8.4, 2.8):
        m.lathe((x, 0, 4.3), [(0.2, 0), (0.2, 0.4), (0.38, 0.4), (0, 0.65)], STEEL)


@building(VALLEY, (25,))
def water_tower(m, r):
    lattice(m, [(1.3, 0), (1.1, 2.2), (0.95, 4.4)], RUST)
    m.lathe((0, 0, 4.4), [(1.7, 0), (1.7, 0.1), (1.4, 0.1), (1.4, 2), (1.55, 2), (0, 2.7)], TANK_WHITE, sides=20)
    m.disc((0, 0, 5.2), 1.42, 0.5, TEAL, sides=20, bevel=0)


@scenery(HIGHLAND, headings=SLANTS)
def pylon(m, r):
    lattice(m, [(1.2, 0), (0.85, 2.6), (0.55, 5), (0.38, 7), (0.32, 8.8), (0.05, 10.6)], TIN, 0.05)
    for z, reach in ((7, 2.5), (8.8, 1.9)):
        for _ in m.mirrored():
            m.pipe([(0.3, 0.3, z), (0, reach, z), (-0.3, 0.3, z), (0, reach, z), (0, 0.3, z + 0.8)], 0.055, TIN)
            m.pipe([(0, reach, z), (0, reach, z - 0.6)], 0.09, WHITE)


@scenery(EVERYWHERE, headings=SLANTS, spread=0.3)
def pole(m, r):
    m.tube((0, 0, 0), (0, 0, 4.6), 0.12, TIMBER, end_radius=0.09, sides=6)
    for z in (3.7, 4.3):
        m.box((0, 0, z), (1.5, 0.1, 0.12), PLANK, bevel=0)
        for x in (-0.62, 0.62):
            m.ball((x, 0, z + 0.14), 0.08, WHITE, sides=6)


@scenery(EVERYWHERE, headings=SLANTS, variants=2)
def container(m, r):
    paint = mottled(r.pick("#3f7189", "#c08a3a"), "#7b6249", patch_cover=0.15, roughness=0.6, dust=0.4)
    block(m, 0, 0, (4.2, 1.8, 1.8), paint)
    for x in spaced(4.1, 0.34):
        block(m, x, 0, (0.14, 1.9, 1.85), paint, bevel=0)


@scenery(EVERYWHERE, variants=3)
def crates(m, r):
    paint = r.pick(PLANK, OLIVE, PLANK)
    with m.at(turn=r.pick(30, -30, -50)):
        for x, y in ((-0.5, 0.5), (0.5, 0.45), (-0.4, -0.55))[: r.pick(3, 3, 2)]:
            crate(m, x, y, turn=r.rng.uniform(-9, 9), paint=paint)
        crate(m, 0, 0.45, 0.8, 0.75, 20, paint)


@scenery(EVERYWHERE, variants=3)
def barrels(m, r):
    for index in range(r.pick(5, 3, 4)):
        barrel(m, *polar(0.72 * bool(index), index * 68 + 100)[:2], r.pick(TEAL, RUST, OLIVE) if index != 2 else AMBER)
