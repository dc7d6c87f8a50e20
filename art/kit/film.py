"""From linear light to finished pictures."""
import numpy as np
from PIL import Image
from scipy import ndimage

SHOULDER = 0.7  # light above this is compressed instead of clipped
SHADOW_COLOUR = np.array((0.05, 0.06, 0.11))
SHADOW_CUT = 0.09  # fainter shade is dropped, or every picture would be as large as its cell


def encode(linear):
    room = 1 - SHOULDER
    light = np.where(linear > SHOULDER, SHOULDER + room * np.tanh((linear - SHOULDER) / room), np.maximum(linear, 0))
    return np.where(light <= 0.0031308, light * 12.92, 1.055 * light ** (1 / 2.4) - 0.055)


def develop(rendered, shade=None):
    """An RGBA picture of a rendered pass, lying on its shadow if the shadow's opacity is given."""
    alpha = rendered[..., 3:].clip(0, 1)
    colour = encode(rendered[..., :3] / np.maximum(alpha, 1e-4)) * alpha
    if shade is not None:
        beneath = shade[..., None] * (1 - alpha)
        colour, alpha = colour + SHADOW_COLOUR * beneath, alpha + beneath
    return to_image(colour, alpha)


def to_image(premultiplied, alpha):
    pixels = np.concatenate([premultiplied / np.maximum(alpha, 1e-4), alpha], axis=-1)
    pixels = (pixels.clip(0, 1) * 255).round().astype(np.uint8)
    pixels[pixels[..., 3] < 3] = 0
    return Image.fromarray(pixels, "RGBA")


def shade_of(floor, lit, margin):
    """How dark (0 to 1) a white floor is against its unshaded brightness, fading out towards the picture's edge."""
    shade = ndimage.gaussian_filter(1 - floor[..., 1] / lit, 0.7)
    rows, columns = (np.minimum(np.arange(n), np.arange(n)[::-1]) / margin for n in shade.shape)
    shade *= np.minimum.outer(rows, columns).clip(0, 1)
    return ((shade - SHADOW_CUT) / (1 - SHADOW_CUT)).clip(0, 1)
