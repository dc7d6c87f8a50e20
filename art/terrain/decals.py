"""Marks on the ground, which keep a road of equal pieces from looking like one."""
import numpy as np

from kit.projection import PIXELS_PER_UNIT
from pipeline import images
from pipeline.sprite import Sprite
from terrain.catalogue import Layer, Picture
from terrain.noise import cells, clouds, colour, mix, step, sunlight

SQUEEZED = (0.82, 1)


def _disc(side):
    """The distance from the middle of a picture, 1 at its edge, for a circle that lies on the ground."""
    shape = (round(side * SQUEEZED[0]), side)
    return shape, np.hypot(*np.meshgrid(np.linspace(-1, 1, shape[1]), np.linspace(-1, 1, shape[0])))


def _blotch(rng, paint, strength):
    shape, radius = _disc(104)
    amount = step(0.85, 0.15, radius + 0.15 * clouds(rng, shape, 18, 3)) * step(1, 0.8, radius)
    return colour(paint) * (1 + 0.025 * clouds(rng, shape, 2))[..., None], strength * amount


def drift(rng, palette):
    return _blotch(rng, palette.dust, 0.36)


def stain(rng, palette):
    return _blotch(rng, "#4a3c2c", 0.17)


def cracks(rng, palette):
    shape, radius = _disc(84)
    rows, columns = (np.indices(shape) + [1.2 * clouds(rng, shape, 7, 1) for _ in range(2)]).astype(int) % shape[1]
    lines = step(1.7, 0.3, cells(rng, shape[1], 5)[0][rows, columns])
    return np.tile(colour("#40362c"), (*shape, 1)), 0.42 * lines * step(
        0.85, 0.3, radius + 0.15 * clouds(rng, shape, 16)
    )


def crater(rng, palette):
    shape, radius = _disc(int(rng.uniform(76, 104)))
    ragged = radius + 0.03 * clouds(rng, shape, 9, 1)
    relief = shape[1] * (0.045 * step(0.8, 0.48, ragged) - 0.12 * step(0.48, 0, ragged)) + 0.4 * clouds(rng, shape, 4)
    earth = mix(colour(palette.track), colour("#57452f"), 0.8 * step(0.5, 0.15, ragged))
    lit = earth * (1 + 0.42 * np.tanh(1.6 * sunlight(relief, "nearest")))[..., None]
    return lit, step(0.9, 0.5, radius + 0.1 * clouds(rng, shape, 4, 1)) * step(1, 0.9, radius)


def decal_pictures(rng, palette):
    def picture(paint, number):
        image = images.from_floats(np.dstack(paint(rng, palette)))
        reach = image.width / PIXELS_PER_UNIT / 4
        return Picture(
            paint.__name__,
            f"flat-{paint.__name__}-{number:02}",
            Layer.FLAT,
            0,
            (-reach, -reach, reach, reach),
            Sprite(image, (image.width // 2, image.height // 2)).trimmed(),
        )

    return {
        paint.__name__: [picture(paint, number) for number in (1, 2, 3)] for paint in (drift, stain, cracks, crater)
    }
