"""An explosion as a recipe: a flash, plumes of fire and smoke, and things thrown out. Times are seconds."""
import math
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageColor, ImageDraw

from effects import volume
from effects.fire import billows, flame_colour
from kit import film
from kit.projection import shadow_of
from pipeline import images
from pipeline.formats import Animation
from pipeline.sprite import Sprite

FPS = 30
GRAVITY = 70  # weakened by the air
OVERSAMPLING = 3


@dataclass(frozen=True)
class Plume:
    """Puffs that burst out, slow down, drift up, cool and thin away."""

    count: int
    reach: float
    radius: float
    colour: str
    elevation: tuple = (5, 90)  # degrees above the ground between which they leave
    rise: float = 14  # points a second; earth falls back
    heat: float = 0.0
    cooling: float = 0.25
    density: float = 5.0
    delay: float = 0.0
    life: float = 1.0  # share of the time that the clip has left
    burst: float = 0.1  # time in which they cover two thirds of their reach


@dataclass(frozen=True)
class Spray:
    """Fragments on ballistic paths: glowing sparks, or clods and scrap if they have a colour."""

    count: int
    speed: float
    size: float = 0.7
    colour: str | None = None
    elevation: tuple = (15, 85)
    life: float = 0.5


@dataclass(frozen=True)
class Blast:
    seconds: float
    extent: float  # nothing gets farther than this from the origin
    flash: float
    plumes: tuple
    sprays: tuple = ()
    shock_ring: float = 0.0
    grounded: bool = True
    scale: float = 1.8  # pixels to a point


def animate(blast, seed):
    return Animation(
        {0: [frame(blast, seed, (index + 0.6) / FPS) for index in range(round(blast.seconds * FPS))]}, FPS, blast.scale
    )


def frame(blast, seed, time):
    # Every frame draws the same random numbers, so it sees the same puffs and fragments.
    rng = np.random.default_rng(seed)
    half = round(blast.extent * blast.scale)
    y, x = (np.mgrid[-half:half, -half:half] + 0.5) / blast.scale
    puffs = [puff for plume in blast.plumes for puff in _puffs(plume, rng, time, blast.seconds)]
    layers = [_ground(blast, puffs, x, y, time)] if blast.grounded else []
    # Solid fragments come out from behind the cloud; sparks are seen through it.
    layers += [_fragments(spray, rng, time, half, blast) for spray in blast.sprays if spray.colour]
    layers.append(volume.render(puffs, (half * 2, half * 2), (half, half), blast.scale))
    layers += [_fragments(spray, rng, time, half, blast) for spray in blast.sprays if not spray.colour]
    layers.append(_flash(blast.flash, x, y, time))
    picture = np.zeros_like(layers[0])
    for layer in layers:
        picture = layer + picture * (1 - layer[..., 3:])
    picture *= ((blast.extent - np.maximum(abs(x), abs(y))) / (blast.extent * 0.12)).clip(0, 1)[..., None]
    return Sprite(film.to_image(picture[..., :3], picture[..., 3:]), (half, half)).trimmed(6)


def _directions(rng, count, elevation):
    """Spread evenly round the compass, so that a few of them still make a whole shape."""
    bearing = (np.arange(count) * 0.618 + rng.uniform(0, 0.2, count)) * math.tau
    up = rng.uniform(*np.sin(np.radians(elevation)), count)
    level = np.sqrt(1 - up**2)
    return np.column_stack([np.cos(bearing) * level, np.sin(bearing) * level, up])


def _puffs(plume, rng, time, seconds):
    colour = np.divide(ImageColor.getrgb(plume.colour), 255)
    nearest = 0.8 if plume.elevation[1] < 15 and plume.elevation[0] >= 0 else 0.25
    for direction in _directions(rng, plume.count, plume.elevation):
        far, size, lag, span, lift, tone = rng.uniform((nearest, 0.7, 0, 0.8, 0.6, 0.85), (1, 1.25, 1, 1, 1.3, 1.15))
        grain = rng.uniform(0, 5, 3)
        age = time - plume.delay * (0.4 + 0.6 * lag)
        spent = age / ((seconds - plume.delay) * plume.life * span)
        if 0 < spent < 1:
            out = 1 - math.exp(-age / plume.burst)
            centre = direction * plume.reach * far * (out + 0.15 * spent) + (3 * age, 0, plume.rise * lift * age)
            radius = plume.radius * size * (0.25 + 0.75 * out + 0.5 * spent)
            heat = plume.heat * math.exp(-((age / (plume.cooling * (1.5 - far * 0.8))) ** 1.3))
            yield volume.Puff(
                centre,
                radius,
                plume.density * (1 - spent) ** 1.6,
                heat,
                (colour + (0.6 - colour).clip(0) * 0.25 * spent) * tone,
                grain + (0, age * 0.6, age * 0.3),
                spent,
            )


def _tinted(colour, alpha):
    return np.dstack([np.multiply(colour, alpha[..., None]), alpha]).astype(np.float32)


def _ground(blast, puffs, x, y, time):
    """The smoke's shadow, the fire's glow and the shock ring."""
    depth = np.zeros_like(x)
    for puff in puffs:
        across, down, _ = volume.to_view(shadow_of(puff.centre[None] * (1, 1, 0.6))[0])
        depth += puff.density * 0.25 * np.exp(-((x - across) ** 2 + (y - down) ** 2 * 1.5) / puff.radius**2 * 1.6)
    distance = np.hypot(x, y / 0.82)
    shadow = _tinted(film.SHADOW_COLOUR, 0.32 * (1 - np.exp(-depth)))
    light = _tinted((1, 0.62, 0.2), 0.55 * math.exp(-time / 0.16) * np.exp(-((distance / blast.flash / 0.95) ** 2)))
    if blast.shock_ring and time < 0.3:
        behind = blast.shock_ring * (time / 0.3) ** 0.55 - distance
        light += _tinted((1, 0.96, 0.86), 0.5 * (1 - time / 0.3) * behind.clip(0, 1) * np.exp(-behind.clip(0) / 4))
    return light + shadow * (1 - light[..., 3:])


def _flash(radius, x, y, time):
    angle = np.arctan2(y + radius * 0.1, x)
    rays = 1 + 0.12 * billows(np.cos(angle) * 1.4, np.sin(angle) * 1.4, radius)
    heat = (
        1.7 * math.exp(-((time / 0.085) ** 2)) * np.exp(-((np.hypot(x, y + radius * 0.1) / (radius * rays * 0.7)) ** 2))
    )
    return _tinted(flame_colour(0.55 + heat * 0.6), heat.clip(0, 1))


def _fragments(spray, rng, time, half, blast):
    canvas = Image.new("RGBA", (half * 2 * OVERSAMPLING,) * 2)
    draw, zoom = ImageDraw.Draw(canvas), blast.scale * OVERSAMPLING
    for direction in _directions(rng, spray.count, spray.elevation):
        pace, size, span, spin = rng.uniform((0.4, 0.6, 0.5, -20), (1, 1.4, 1, 20))
        left = 1 - time / (spray.life * span)
        tail, head = (
            direction * spray.speed * pace * 0.35 * (1 - math.exp(-t / 0.2)) - (0, 0, GRAVITY * t * t / 2)
            for t in (max(time - 0.035, 0), time)
        )
        if left <= 0 or (blast.grounded and head[2] < 0):
            continue
        tail, head = (volume.to_view(point)[:2] * zoom + half * OVERSAMPLING for point in (tail, head))
        alpha, width = round(255 * min(1, left * 4)), spray.size * size * zoom
        if spray.colour:
            corners = [
                head + np.array((math.cos(a), math.sin(a))) * width for a in spin * time + np.array((0, 1.1, 3, 4.6))
            ]
            draw.polygon([tuple(corner) for corner in corners], (*ImageColor.getrgb(spray.colour), alpha))
        else:
            draw.line([*tail, *head], (*(flame_colour(0.35 + left * 0.7) * 255).astype(int), alpha), round(width))
    pixels = images.to_floats(images.resize(canvas, (half * 2, half * 2)))
    return _tinted(pixels[..., :3], pixels[..., 3])
