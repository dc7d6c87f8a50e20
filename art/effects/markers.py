"""Signs drawn on the battlefield: rings, reticles, bars and scorch marks. Lengths here are pixels."""
import math
from dataclasses import replace

import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

from effects.fire import billows
from pipeline.formats import Animation
from pipeline.sprite import Edge, Sprite

RED, AMBER, GREEN, CYAN, WHITE, INK = "#ff4630", "#ffb52e", "#8dff7a", "#62e6ff", "#ffffff", "#10141a"
OVERSAMPLING = 4
GROUND_SQUEEZE = 0.82
ZONE_FRAMES, ZONE_FPS = 15, 30
BAR_CELLS, BAR_SCALE = 12, 8


class Canvas:
    """A picture painted through masks over `x`, `y` (from the centre) and the polar `radius` and `degrees`."""

    def __init__(self, side, squeeze=1.0):
        self._side = side
        y, self.x = (np.mgrid[: side * OVERSAMPLING, : side * OVERSAMPLING] + 0.5) / OVERSAMPLING - side / 2
        self.y = y / squeeze
        self.radius, self.degrees = np.hypot(self.x, self.y), np.degrees(np.arctan2(self.y, self.x))
        self._image = Image.new("RGBA", self.x.shape)

    def ring(self, radius, width):
        return abs(self.radius - radius) < width / 2

    def dashes(self, count, share, turn=0):
        return abs(((self.degrees - turn) * count / 360 + 0.5) % 1 - 0.5) < share / 2

    def paint(self, colour, mask, outline=0.0):
        """A dark outline keeps a sign legible on both sand and grass."""
        if outline:
            self.paint(INK, (ndimage.distance_transform_edt(mask == 0) < outline * OVERSAMPLING) * mask.max() * 0.55)
        layer = Image.new("RGBA", self._image.size, colour)
        layer.putalpha(Image.fromarray((np.clip(mask, 0, 1) * 255).astype(np.uint8)))
        self._image.alpha_composite(layer)

    def sprite(self):
        return Sprite(self._image.convert("RGBa").reduce(OVERSAMPLING).convert("RGBA"), (self._side // 2,) * 2)


def strike_zone(colour):
    """A reticle on the ground, with a ring that closes on it."""
    frames = []
    for phase in np.arange(ZONE_FRAMES) / ZONE_FRAMES:
        c = Canvas(64, GROUND_SQUEEZE)
        c.paint(colour, (c.radius < 23) * 0.2)
        c.paint(colour, (c.ring(23, 3) & c.dashes(4, 0.7, phase * 90)) | (c.radius < 3.5), outline=1)
        c.paint(WHITE, c.ring(29 - 24 * phase, 2) * math.sin(phase * math.pi) * 0.9)
        frames.append(c.sprite().trimmed())
    return Animation({0: frames}, ZONE_FPS)


def lock(colour, half, locked):
    c = Canvas(88)
    far, near = np.maximum(abs(c.x), abs(c.y)), np.minimum(abs(c.x), abs(c.y))
    mask = (abs(far - half) < 1.7) & (near > half * 0.5)
    if locked:
        mask |= (abs(abs(c.x) + abs(c.y) - 11) < 2) | ((near < 1.3) & (abs(far - half) < 7))
    c.paint(colour, mask, outline=1.2)
    return c.sprite().trimmed()


def spot_marker(radius, lift):
    """A bracket on each side of a spotted unit, `lift` above its feet. The top stays open for the health bar."""
    c = Canvas(radius * 2 + 16, GROUND_SQUEEZE)
    ticks = (c.radius < radius + 5) & (abs(c.y) < (c.radius - radius + 4) * 0.55) & (abs(c.x) > radius - 4)
    c.paint(CYAN, ((c.ring(radius, 2.4) & c.dashes(2, 0.5)) | ticks) * 0.95, outline=1)
    sprite = c.sprite()
    return replace(sprite, pivot=(sprite.pivot[0], sprite.pivot[1] + lift)).trimmed()


def health_bar(*colours):
    """Rows from full to empty inside a border of one cell. The game cuts out one row, a cell high.

    The colours share the rows evenly between them.
    """
    rows, columns = np.mgrid[-1 : BAR_CELLS + 2, -1 : BAR_CELLS + 1]
    filled = columns.clip(0, BAR_CELLS - 1) < BAR_CELLS - rows.clip(0, BAR_CELLS)
    palette = np.array([ImageColor.getrgb(colour) for colour in colours])
    fill = palette[rows.clip(0, BAR_CELLS - 1) * len(colours) // BAR_CELLS]
    cells = np.where(filled[..., None], fill, ImageColor.getrgb(INK)).astype(np.uint8)
    image = Image.fromarray(cells.repeat(BAR_SCALE, axis=0).repeat(BAR_SCALE, axis=1)).convert("RGBA")
    return Animation({0: [Sprite(image, edge=Edge.EXTEND)]}, scale=BAR_SCALE)


def warning_zone():
    c = Canvas(192)
    c.paint(RED, (c.radius < 88) * (0.08 + 0.25 * (c.radius / 88) ** 3))
    c.paint(RED, c.ring(88, 3), outline=1)
    c.paint(WHITE, c.ring(76, 9) & c.dashes(3, 0.55), outline=1)
    c.paint(RED, c.ring(76, 9) & c.dashes(3, 0.55) & ((c.degrees + c.radius * 0.7) % 16 < 8))
    c.paint(WHITE, (c.ring(40, 2.5) & c.dashes(12, 0.55)) * 0.8)
    return c.sprite()


def range_circle():
    """The game takes this picture to be 384 points across, and turns it."""
    c = Canvas(384 * 2)
    edge = 380
    c.paint(GREEN, (c.radius < edge) * (0.07 + 0.2 * (c.radius / edge) ** 8))
    c.paint(GREEN, c.ring(edge, 4) * 0.95, outline=1.5)
    c.paint(WHITE, (c.ring(edge - 11, 4) & c.dashes(24, 0.45)) * 0.55)
    return c.sprite()


def recon_wave():
    c = Canvas(96)
    distance, angle = np.hypot(c.x + 50, c.y), np.degrees(np.arctan2(c.y, c.x + 50))
    fade = (1 - (angle / 36) ** 2).clip(0, 1)
    c.paint(CYAN, (distance < 76) * np.exp((distance - 76).clip(None, 0) / 9) * fade * 0.75)
    c.paint("#dcfaff", (abs(distance - 76) < 2.5) * fade)
    return c.sprite().trimmed()


def crater():
    """Earth, thrown out round a shallow pit. Hundreds may pile up, so it stays lighter than the enemy."""
    c = Canvas(160, GROUND_SQUEEZE)
    radius, bearing = c.radius / 78, np.radians(c.degrees)
    grain, rays = billows(c.x / 22, c.y / 22, 0), billows(np.cos(bearing) * 2.2, np.sin(bearing) * 2.2, radius * 0.4)
    c.paint(
        "#66553f", ((0.74 + 0.055 * rays - radius) * 0.8 + 0.04 * grain).clip(0, 0.55) * ((1 - radius) * 6).clip(0, 1)
    )
    pit = radius + 0.02 * grain
    c.paint("#4a3c2e", ((0.25 - pit) * 14).clip(0, 1) * (0.4 - c.x / 110).clip(0.05, 1))
    c.paint("#b9a583", np.exp(-(((pit - 0.24) / 0.035) ** 2)) * (np.cos(bearing + 0.3) * 0.22).clip(0, 1))
    return c.sprite().trimmed()


def soft_shadow():
    c = Canvas(64)
    c.paint("#222222", 0.5 * (1 - c.radius / 32))
    return c.sprite()
