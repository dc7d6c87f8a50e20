"""Parts that the aircraft share."""
import numpy as np

from kit import Material, Model
from kit.geometry import circle
from kit.materials import GUNMETAL, SOOT
from units.fittings import FORWARD
from units.paint import BONE, DRAB, YELLOW

CANOPY = Material("#3f86a8", roughness=0.1, grime=0, edge=0, metallic=0.3)
BLUR_STEPS = 7
BLUR_DEGREES = 5


def airborne(paint):
    return paint.but(dust=0, roughness=0.45)


def wing(m, root, tip, paint, thickness=0.1):
    """Between two sections, each (leading edge's x, chord, y, z). A fin is a wing in a frame turned about x."""
    aerofoil = [(0, 0), (-0.2, 0.5), (-0.55, 0.4), (-1, 0), (-0.5, -0.3), (-0.2, -0.35)]
    m.loft(
        [
            [(x + along * chord, y, z + up * thickness * chord) for along, up in aerofoil]
            for x, chord, y, z in (root, tip)
        ],
        paint,
        bevel=0.012,
        smooth=35,
    )


def badge(m, at, size):
    """Our mark: an amber bar between two white ones."""
    for y, paint in ((-size / 3, BONE), (0, YELLOW), (size / 3, BONE)):
        m.box(np.add(at, (0, y, 0)), (size * 1.2, size / 3, 0.02), airborne(paint), bevel=0)


def rocket_pod(m, at, length, radius):
    m.lathe(
        at, [(radius * 0.8, -length / 2), (radius, -length * 0.4), (radius, length / 2)], airborne(DRAB), FORWARD, 12
    )
    for y, z in circle(6) * radius * 0.6:
        m.disc(np.add(at, (length / 2, y, z)), radius * 0.24, 0.01, SOOT, FORWARD, bevel=0, sides=6)


def missile(m, at, length, radius):
    with m.at(at):
        m.lathe(
            (0, 0, 0), [(radius, -length / 2), (radius, length * 0.3), (0.01, length / 2)], airborne(BONE), FORWARD, 10
        )
        for roll in (45, -45):
            m.box((-length * 0.4, 0, 0), (length * 0.18, radius * 4, 0.02), GUNMETAL, (roll, 0, 0), bevel=0)


def skids(m, rear, front, y, z):
    for _ in m.mirrored():
        m.pipe([(rear, y, z), (front, y, z), (front + 0.25, y, z + 0.14)], 0.045, GUNMETAL)
        for x in (rear + 0.3, front - 0.3):
            m.pipe([(x, y, z), (x, y * 0.85, z + 0.35), (x, y * 0.3, z + 0.55)], 0.035, GUNMETAL)


def tail_rotor(m, at, radius):
    m.disc(at, radius, 0.01, SOOT.but(opacity=0.14), (0, 1, 0), bevel=0)
    m.box(at, (radius * 2, 0.04, 0.09), GUNMETAL, (0, 35, 0), bevel=0)


def rotor(blades, radius, height):
    """Each blade trails a fading fan, which reads as speed."""
    m = Model()
    m.lathe((0, 0, height), [(0.2, -0.06), (0.22, 0.04), (0.05, 0.14)], GUNMETAL)
    for blade in range(blades):
        with m.at((0, 0, height), blade * 360 / blades):
            m.box((radius / 2, 0, 0.02), (radius, 0.13, 0.02), GUNMETAL.but(opacity=0.6), bevel=0)
            for step in range(BLUR_STEPS):
                a, b = (
                    np.array((np.cos(t), np.sin(t), 0)) * radius for t in np.radians((-step, -step - 1)) * BLUR_DEGREES
                )
                opacity = 0.36 * (1 - step / BLUR_STEPS) ** 1.5
                for inner, outer, paint in ((0.08, 0.92, SOOT), (0.92, 1, airborne(YELLOW))):
                    m.sheet([a * inner, a * outer, b * outer, b * inner], paint.but(opacity=opacity))
    return m
