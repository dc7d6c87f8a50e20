"""What earlier fighting has left. Wrecks are bleached and half sunk, so that nobody takes them for attackers."""
from kit.materials import RUBBER
from terrain.catalogue import EVERYWHERE, SLANTS, VALLEY, scenery
from terrain.paints import GUARD_BLUE, OPENING, TIN, WHITE, mottled
from terrain.parts import block, spaced, wheel

BLEACHED = mottled("#8fa39c", "#96633c", "#7a5236", size=0.7, dust=0.7, patch_cover=0.35)
BURNT = mottled("#7d735f", "#8c5e3a", "#57503f", size=0.8, dust=0.8)


@scenery(EVERYWHERE, headings=(-40, 200))
def wrecked_car(m, r):
    with m.at(turn=(7, 4, 0)):
        block(m, 0, 0, (3.2, 1.5, 0.6), BLEACHED, z=0.1, bevel=0.14)
        block(m, -0.25, 0, (1.8, 1.36, 0.45), OPENING, z=0.7, taper=(0.75, 0.88))
        block(m, -0.25, 0, (1.45, 1.25, 0.08), BLEACHED, z=1.15)
        m.box((1.1, 0, 1), (0.9, 1.25, 0.05), BLEACHED, turn=(0, -35, 0))
        wheel(m, -1, -0.7, 0.33, RUBBER)
    m.lathe((1.3, -1.4, 0), [(0.18, 0), (0.38, 0), (0.38, 0.22), (0.18, 0.22)], RUBBER)


@scenery(EVERYWHERE, headings=(25, 150))
def wrecked_tank(m, r):
    with m.at(turn=(-6, 3, 0)):
        m.prism([(-2, 0.1), (1.7, 0.1), (2.2, 0.55), (1.4, 0.95), (-2, 0.95)], 1.9, BURNT, bevel=0.06)
        m.disc((0, 0, 0.95), 0.65, 0.03, OPENING)
        for _ in m.mirrored():
            for x in spaced(3.7, 0.7):
                wheel(m, x, 1.05, 0.33, BURNT)
    for x in spaced(3, 0.3):
        block(m, x - 1.5, -1.6 + 0.08 * x * x, (0.24, 0.5, 0.08), BURNT, turn=x * 9, bevel=0)
    with m.at((1.3, -2, 0.3), (20, 0, -25)):
        m.ball((0, 0, 0), (0.95, 0.8, 0.5), BURNT, squareness=2.6)
        m.tube((0.7, 0, 0.1), (2.8, 0, -0.1), 0.1, BURNT)


@scenery(VALLEY, headings=SLANTS)
def aeroplane(m, r):
    """A grounded transport, for the airfield."""
    m.fuselage(
        [
            (-4.4, 1.5, 0.12, 0.15),
            (-1.5, 1.1, 0.65, 0.7),
            (2.6, 1.1, 0.7, 0.75),
            (3.7, 0.95, 0.42, 0.42),
            (4.1, 0.9, 0.08, 0.08),
        ],
        WHITE,
    )
    m.ball((3, 0, 1.45), (0.55, 0.5, 0.33), OPENING)
    m.prism([(-4.4, 1.5), (-3, 1.5), (-4, 3.1), (-4.5, 3.1)], 0.14, GUARD_BLUE)
    for _ in m.mirrored():
        m.slab([(1.7, 0), (1.2, 4.9), (0.4, 4.9), (0, 0)], 1.72, 1.87, TIN.but(colour="#c3c7c4", patches=()))
        m.slab([(-3.3, 0), (-3.9, 1.7), (-4.4, 1.7), (-4.4, 0)], 1.55, 1.63, WHITE)
        m.tube((0.4, 1.8, 1.6), (2.3, 1.8, 1.6), 0.3, WHITE)
        m.box((2.4, 1.8, 1.6), (0.05, 1.6, 0.14), OPENING, turn=(35, 0, 0), bevel=0)
        wheel(m, 0.6, 0.8, 0.3, RUBBER)
