"""What flies, what flashes and the smoke that is left behind. Everything points right; lengths here are pixels."""
import numpy as np

from effects.fire import billows, flame_colour
from kit import Model, sprite
from kit.materials import GUNMETAL
from pipeline import images
from pipeline.sprite import Sprite
from units.aircraft.airframe import airborne, missile
from units.fittings import FORWARD
from units.paint import EXHAUST, YELLOW

PUFF_SIDE = 64
# Colour and peak opacity. Dozens of puffs overlap, so each is faint.
PUFFS = {
    "puff-dust": ((0.95, 0.9, 0.79), 0.32),
    "puff-trail": ((0.74, 0.72, 0.69), 0.45),
    "puff-white": ((1, 1, 1), 0.38),
    "puff-black": ((0.11, 0.105, 0.1), 0.45),
}


def rocket():
    m = Model()
    missile(m, (0.3, 0, 0), 1.3, 0.1)
    m.lathe((-0.35, 0, 0), [(0.07, 0), (0.15, -0.18), (0.01, -0.75)], EXHAUST, FORWARD)
    m.lathe((-0.35, 0, 0.1), [(0.05, 0), (0.08, -0.14), (0.01, -0.42)], EXHAUST.but(colour="#fff6d0"), FORWARD)
    return _from_above(m)


def bomb():
    m = Model()
    m.lathe((0, 0, 0), [(0.06, -0.7), (0.1, -0.4), (0.3, 0), (0.3, 0.3), (0.18, 0.6), (0.02, 0.75)], GUNMETAL, FORWARD)
    m.tube((0.2, 0, 0), (0.32, 0, 0), 0.305, airborne(YELLOW))
    m.box((-0.62, 0, 0), (0.28, 0.55, 0.03), GUNMETAL, bevel=0)
    return _from_above(m)


def _from_above(model):
    render = sprite(model, shadow=0, floor=-5, tilt=0, samples=64)
    return Sprite(render.image, render.pivot)


def tracer(length=64, width=6):
    y, x = np.mgrid[:width, :length] + 0.5
    along = x / length
    heat = along**1.3 * ((1 - along) * 25).clip(0, 1) * np.exp(-(((y - width / 2) / (0.7 + along * 0.8)) ** 2))
    return Sprite(_flame(heat * 1.25, floor=0.4), (length, width // 2))


def muzzle_flash(seed, jets, length=64):
    """Tongues of flame, each (degrees from the barrel, share of the length, half width as a share of its own length)."""
    root = length // 10
    y, x = (np.mgrid[-length // 2 : length // 2, -root : length - root] + 0.5) / (length - root)
    heat = 0.5 * np.exp(-((x - 0.12) ** 2 + y**2) / 0.012)
    for degrees, reach, girth in jets:
        turned = (x + 1j * y) * np.exp(-1j * np.radians(degrees)) / reach
        along = turned.real.clip(1e-3, 1)
        outline = girth * np.sin(np.pi * along**0.7) + 1e-3
        heat = np.maximum(heat, 1.35 * (1 - along**2.5) * np.exp(-((turned.imag / outline) ** 2)))
    heat *= 1 + 0.17 * billows(x * 2.5, y * 5, seed)
    heat *= (1 + x * length / root).clip(0, 1) ** 2
    return Sprite(_flame(heat, floor=0.3), (root, length // 2)).trimmed()


def _flame(heat, floor):
    return images.from_floats(np.dstack([flame_colour(floor + heat * 0.8), (heat * 2.4 - 0.08).clip(0, 1)]))


def puff(colour, opacity, seed):
    y, x = (np.mgrid[:PUFF_SIDE, :PUFF_SIDE] + 0.5) / PUFF_SIDE * 2 - 1
    noise = billows(x * 0.9, y * 0.9, seed)
    body = (1 - np.hypot(x, y) ** 2).clip(0, 1) ** 2 * (0.8 + 0.2 * noise).clip(0, 1)
    relief = 1 + 0.07 * (noise - billows(x * 0.9 - 0.12, y * 0.9 - 0.06, seed)) - 0.08 * x
    return Sprite(images.from_floats(np.dstack([np.multiply(colour, relief[..., None]), body * opacity])))
