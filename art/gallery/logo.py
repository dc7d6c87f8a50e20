"""The game's name in bevelled steel, over an amber road line."""
import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from gallery import painting

NAME = "ROADHOLD"
FONT = "/usr/share/fonts/truetype/play/Play-Bold.ttf"
BASELINE, LETTER_SIZE, WEIGHT = 0.295, 0.152, 0.0034  # shares of the picture's height
SLANT = 0.16
DASHES = 7


def stamp(picture):
    size = picture.shape[1::-1]
    letters, line = (_slanted(mask) for mask in _masks(size))
    unit = size[1] / 500
    both = np.maximum(letters, line)
    halo = ndimage.gaussian_filter(np.roll(both, round(3 * unit), axis=0), 9 * unit)
    rim = 1.7 * unit - ndimage.distance_transform_edt(both < 0.5)
    picture = painting.mix(picture, painting.colour("#0a0c14"), np.maximum(halo * 1.1, rim.clip(0, 0.92)))
    picture = painting.mix(picture, _steel(letters, unit), letters)
    return painting.mix(picture, painting.colour("#ffb02e"), line)


def _masks(size):
    width, height = size
    font = ImageFont.truetype(FONT, round(LETTER_SIZE * height))
    letters, line = Image.new("L", size), Image.new("L", size)
    ImageDraw.Draw(letters).text(
        (width / 2, BASELINE * height), NAME, 255, font, "ms", stroke_width=round(WEIGHT * height)
    )
    left, _, right, bottom = letters.getbbox()
    pitch = (right - left) / (DASHES - 0.3)
    for x in left + np.arange(DASHES) * pitch:
        ImageDraw.Draw(line).rectangle((x, bottom + height * 0.017, x + pitch * 0.7, bottom + height * 0.029), 255)
    return letters, line


def _slanted(mask):
    shear = (1, SLANT, -SLANT * (BASELINE - LETTER_SIZE / 3) * mask.height, 0, 1, 0)
    return np.asarray(mask.transform(mask.size, Image.Transform.AFFINE, shear, Image.Resampling.BICUBIC)) / 255


def _steel(letters, unit):
    size = letters.shape[::-1]
    down = (painting.places(size)[1] - BASELINE) / (LETTER_SIZE * 0.68) + 1
    face = painting.ramp(down, {0: "#ffffff", 0.5: "#e2e2dc", 0.56: "#b9b6b0", 1: "#f4cf98"})
    face *= 1 - 0.035 * painting.clouds(size, (30, 160), 4, 3)[..., None].clip(0)
    relief = ndimage.gaussian_filter(ndimage.distance_transform_edt(letters > 0.5).clip(0, 2.2 * unit), 0.4 * unit)
    slope_down, slope_right = np.gradient(relief)
    return (face * (1 + (0.36 * slope_down + 0.2 * slope_right)[..., None])).clip(0, 1)
