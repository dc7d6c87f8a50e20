"""Headgear, in the frame of the head, and gear, in the frame of the torso."""
import numpy as np

from kit import Material
from kit.geometry import circle, unit
from kit.materials import GUNMETAL
from units.paint import BRASS
from units.people.figure import STRAP

DARK_GLASS = Material("#14181c", roughness=0.15, grime=0, edge=0)
AMBER_GLASS = Material("#e08a1c", roughness=0.15, grime=0, edge=0, glow=0.25)


def together(*pieces):
    def wear(m, outfit):
        for piece in pieces:
            piece(m, outfit)

    return wear


def helmet(shell):
    def wear(m, _outfit):
        with m.at((-0.012, 0, 0.045), (0, -12, 0), (1.08, 0.96, 1)):
            dome = [(0.158, -0.005), (0.15, 0.02), (0.143, 0.06), (0.118, 0.108), (0.07, 0.14), (0.01, 0.15)]
            m.lathe((0, 0, 0), dome, shell, sides=20, smooth=60)
            m.box((0.14, 0, 0.055), (0.025, 0.05, 0.055), GUNMETAL, (0, -15, 0), bevel=0.006)
            for _ in m.mirrored():
                m.ball((-0.035, 0.122, -0.03), (0.09, 0.035, 0.065), shell, squareness=2.6)
                m.box((0, 0.15, 0.025), (0.11, 0.014, 0.022), GUNMETAL, bevel=0.004)
        for _ in m.mirrored():
            m.pipe([(0.02, 0.112, 0), (0.06, 0.08, -0.1), (0.09, 0, -0.128)], 0.009, STRAP)

    return wear


def cap(material):
    def wear(m, _outfit):
        m.lathe((-0.005, 0, 0.06), [(0.133, 0), (0.136, 0.06), (0.12, 0.1), (0.02, 0.112)], material, smooth=60)
        m.ball((0.135, 0, 0.068), (0.1, 0.1, 0.013), material, (0, 8, 0))

    return wear


def bush_hat(material):
    def wear(m, _outfit):
        m.lathe((0, 0, 0.05), [(0.225, -0.015), (0.22, 0), (0.135, 0.03), (0.12, 0.115), (0.02, 0.125)], material)
        m.tube((0, 0, 0.08), (0, 0, 0.105), 0.137, STRAP, sides=16)

    return wear


def mask(material):
    def wear(m, _outfit):
        m.ball((0.025, 0, -0.068), (0.128, 0.112, 0.072), material, (0, -10, 0), squareness=2.3)
        m.ball((0.01, 0, -0.135), (0.13, 0.125, 0.045), material, (0, 14, 0), rough=0.06)

    return wear


def goggles(glass=DARK_GLASS):
    def wear(m, _outfit):
        m.ball((0.003, 0, 0.025), (0.127, 0.114, 0.014), STRAP, squareness=2.3)
        for _ in m.mirrored():
            m.ball((0.106, 0.047, 0.022), (0.026, 0.052, 0.034), STRAP, 22, squareness=3)
            m.ball((0.115, 0.049, 0.022), (0.023, 0.045, 0.027), glass, 22, squareness=2.6)

    return wear


def headset(m, _outfit):
    for _ in m.mirrored():
        m.ball((0, 0.122, 0), (0.048, 0.032, 0.056), GUNMETAL, squareness=2.8)
    m.pipe([(0.01, -0.14, -0.01), (0.1, -0.11, -0.06), (0.145, -0.03, -0.066)], 0.007, GUNMETAL)
    m.ball((0.145, -0.025, -0.066), 0.016, STRAP, sides=6)


def hood(material):
    def wear(m, _outfit):
        m.ball((-0.04, 0, 0.045), (0.15, 0.15, 0.155), material)
        _tatters(m, (-0.05, 0, 0.06), (0.14, 0.15, 0.15), 130, 0.11, material)

    return wear


def ghillie(material):
    def wear(m, _outfit):
        m.ball((-0.09, 0, 0.27), (0.16, 0.29, 0.36), material, squareness=2.4)
        _tatters(m, (-0.08, 0, 0.25), (0.19, 0.31, 0.37), 420, 0.19, material)
        _tatters(m, (0, 0, 0.5), (0.17, 0.34, 0.1), 160, 0.15, material)

    return wear


def _tatters(m, centre, radii, count, length, material):
    """Strips of sacking that hang from an ellipsoid and leave its front free."""
    rng = np.random.default_rng(count)
    corners = []
    for outward in map(unit, rng.normal(size=(count, 3))):
        if outward[0] < 0.55:
            root = centre + outward * radii
            across = unit(np.cross(outward, (0.1, 0, 1))) * length * 0.16
            tip = root + unit(outward * 0.8 + (0, 0, -0.8) + rng.normal(size=3) * 0.3) * length
            corners += [root - across, root + across, tip + across * 0.4, tip - across * 0.4]
    m.mesh(corners, np.arange(len(corners)).reshape(-1, 4), material)


def pouches(m, outfit):
    for _ in m.mirrored():
        m.pipe(
            [(0.14, 0.1, 0.12), (0.15, 0.11, 0.46), (0.06, 0.13, 0.575), (-0.08, 0.13, 0.57), (-0.15, 0.1, 0.4)],
            0.022,
            outfit.webbing,
        )
        m.ball((0.01, 0.21, 0.05), (0.07, 0.045, 0.075), outfit.webbing, squareness=4)
    for y in (-0.1, 0, 0.1):
        m.ball((0.185, y, 0.23), (0.04, 0.045, 0.075), outfit.webbing, squareness=5)
        m.box((0.205, y, 0.28), (0.05, 0.08, 0.04), outfit.webbing, bevel=0.01)
        m.box((0.231, y, 0.25), (0.008, 0.018, 0.07), STRAP, bevel=0)


def vest(m, outfit):
    m.ball((0, 0, 0.33), (0.18, 0.2, 0.215), outfit.webbing, squareness=3.6)
    for z in (0.36, 0.41, 0.46):
        m.box((0.176, 0, z), (0.012, 0.2, 0.016), STRAP, bevel=0)
    pouches(m, outfit)


def bandolier(m, _outfit):
    with m.at((0, 0, 0.33), (42, 0, 0)):
        for x, y in circle(34, 2.6) * (0.195, 0.29):
            m.tube((x, y, -0.04), (x, y, 0.05), 0.017, BRASS, 0.009, sides=6)


def rucksack(material, size=1.0):
    def wear(m, _outfit):
        with m.at((-0.16, 0, 0.33), scale=size):
            m.ball((-0.09, 0, 0), (0.12, 0.18, 0.2), material, squareness=3.5)
            m.ball((-0.09, 0, 0.2), (0.07, 0.21, 0.065), material, squareness=3)
            for _ in m.mirrored():
                m.ball((-0.09, 0.19, -0.05), (0.065, 0.04, 0.1), material, squareness=4)
                m.box((-0.21, 0.08, 0), (0.012, 0.028, 0.3), STRAP, bevel=0)

    return wear


def radio(m, outfit):
    m.box((-0.25, 0, 0.36), (0.16, 0.28, 0.38), outfit.webbing)
    m.box((-0.25, 0, 0.57), (0.12, 0.22, 0.05), GUNMETAL, bevel=0.01)
    m.pipe([(-0.25, -0.08, 0.58), (-0.27, -0.09, 0.95), (-0.36, -0.1, 1.35)], 0.008, GUNMETAL)


def slung(thing, turn=(25, -90, 0), at=(-0.24, 0.1, -0.05)):
    def wear(m, _outfit):
        m.add(thing, at, turn)

    return wear
