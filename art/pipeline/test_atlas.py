"""Run from art/ with `/usr/bin/python3 -m unittest pipeline.test_atlas`."""

import math
import unittest

import numpy as np
from PIL import Image

from .atlas import SCALE_BY_SUFFIX, Atlas
from .sprite import Edge, Sprite


class AtlasTest(unittest.TestCase):
    def test_filtering_never_reaches_a_neighbour_in_any_size(self):
        rng = np.random.default_rng(1)
        colours = [(*rng.integers(0, 256, 3).tolist(), 255) for _ in range(200)]
        sprites = {
            colour: Sprite(Image.new("RGBA", rng.integers(1, 70, 2).tolist(), colour), edge=Edge.EXTEND)
            for colour in colours
        }
        for snap in (False, True):
            atlas = Atlas(sprites, snap)
            for scale in SCALE_BY_SUFFIX.values():
                texture = np.asarray(atlas.texture(scale))
                for colour in colours:
                    x, y, width, height = atlas.region(colour, scale).values()
                    rows = slice(math.floor(y - 0.5), math.ceil(y + height + 0.5))
                    columns = slice(math.floor(x - 0.5), math.ceil(x + width + 0.5))
                    self.assertTrue((texture[rows, columns] == colour).all(), (snap, scale, colour))

    def test_trimming_keeps_the_pivot_on_its_pixel(self):
        image = Image.new("RGBA", (40, 30), (0, 0, 0, 2))
        image.putpixel((25, 12), (255, 0, 0, 255))
        sprite = Sprite(image, pivot=(25, 12)).trimmed(keep_frame=True)
        self.assertEqual(sprite.image.getpixel(sprite.pivot), (255, 0, 0, 255))
        self.assertEqual((sprite.image.size, sprite.frame), ((3, 3), (-24, -11, 40, 30)))
