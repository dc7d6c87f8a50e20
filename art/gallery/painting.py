"""Painting round a render. A painting is rows of RGB from 0 to 1; places are shares of its width and height."""
import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

from pipeline import images


def colour(code):
    return np.float32(ImageColor.getrgb(code)) / 255


def places(size):
    """The x and the y of every pixel."""
    return np.meshgrid(*(np.linspace(0, 1, side, dtype=np.float32) for side in size))


def ramp(value, stops):
    """Colours by value, from a mapping of values to colour codes."""
    channels = np.array([colour(code) for code in stops.values()]).T
    return np.dstack([np.interp(value, list(stops), channel) for channel in channels]).astype(np.float32)


def spot(size, centre, radii):
    """1 at the centre, falling smoothly to about a third at the radii."""
    x, y = places(size)
    return np.exp(-(((x - centre[0]) / radii[0]) ** 2) - ((y - centre[1]) / radii[1]) ** 2)


def mix(below, above, amount):
    return below + (above - below) * np.clip(amount, 0, 1)[..., None]


def lighten(painting, light, amount):
    return 1 - (1 - painting) * (1 - light * np.clip(amount, 0, 1)[..., None])


def lay(painting, image):
    """The painting under an RGBA picture of the same size."""
    pixels = images.to_floats(image)
    return mix(painting, pixels[..., :3], pixels[..., 3])


def placed(image, pivot, size, at):
    """A transparent picture of that size, with the image's pivot on the pixel `at`."""
    canvas = Image.new("RGBA", size)
    canvas.paste(image, (round(at[0] - pivot[0]), round(at[1] - pivot[1])))
    return canvas


def clouds(size, cells, seed, octaves=6):
    """Fractal noise with a deviation of about 1, whose largest features number `cells` across and down."""
    rng = np.random.default_rng(seed)
    total = 0
    for octave in range(octaves):
        coarse = rng.normal(size=(cells[1] * 2**octave + 1, cells[0] * 2**octave + 1)).astype(np.float32)
        total = total + np.asarray(Image.fromarray(coarse).resize(size, Image.Resampling.BICUBIC)) * 0.55**octave
    return total


def ridge(size, level, height, seed):
    """How far each pixel lies below a line of hills that stands on `level`; negative above it."""
    line = clouds((size[0], 1), (5, 1), seed, 7)[0]
    return places(size)[1] - level + height * (1 + 0.45 * line)


def blurred(painting, pixels):
    return ndimage.gaussian_filter(painting, (pixels, pixels, 0))


def degrained(painting, tolerance=0.09):
    """Averages each pixel with those of its neighbours that are like it, which keeps edges."""
    total, weights = painting.copy(), np.ones(painting.shape[:2], np.float32)
    for step in ((0, 1), (1, 0), (0, -1), (-1, 0), (1, 1), (1, -1), (-1, 1), (-1, -1)):
        neighbour = np.roll(painting, step, axis=(0, 1))
        weight = np.exp(-((neighbour - painting) ** 2).mean(axis=2) / tolerance**2) / np.hypot(*step)
        total += neighbour * weight[..., None]
        weights += weight
    return total / weights[..., None]


def vignette(painting, depth):
    return painting * (1 - depth * (1 - spot(painting.shape[1::-1], (0.5, 0.5), (0.62, 0.62))))[..., None]
