"""The register of scenery models, and their pictures."""
import zlib
from dataclasses import dataclass
from enum import Enum
from typing import Callable

import numpy as np

from kit import Model, Shot, sprites
from pipeline.sprite import Sprite

VALLEY, HIGHLAND = ("a",), ("b",)
EVERYWHERE = VALLEY + HIGHLAND

# Maps are laid out 30 degrees off the screen's axes, one way or the other. A model's front is its south side, and
# all these headings keep it towards the camera.
FRONTS = (-30, 60, 30, -60)
SLANTS = (-30, 30)
FAN = tuple(range(-75, 91, 15))  # for the segments of walls, which run in any direction
SEGMENT_LENGTH = 3


class Layer(Enum):
    BUILDING = "building"
    RAISED = "decor"
    FLAT = "flat"  # drawn beneath the units


@dataclass(frozen=True)
class Picture:
    """One variant of a model in one heading. The footprint is (left, front, right, back) before the turn."""

    kind: str
    name: str
    layer: Layer
    heading: float
    footprint: tuple
    sprite: Sprite


@dataclass(frozen=True)
class Entry:
    kind: str
    build: Callable
    settings: tuple
    layer: Layer
    headings: tuple
    variants: int
    spread: float | None
    floor: float

    def render(self, setting):
        models = [self._model(setting, variant) for variant in range(self.variants)]
        poses = [(number, model, heading) for number, model in enumerate(models, 1) for heading in self.headings]
        renders = sprites([Shot(model, heading) for _, model, heading in poses], floor=self.floor, samples=32)
        return [
            Picture(
                self.kind,
                self._name(number, heading),
                self.layer,
                heading,
                self._footprint(model),
                Sprite(render.image, render.pivot),
            )
            for (number, model, heading), render in zip(poses, renders)
        ]

    def _model(self, setting, variant):
        model = Model()
        self.build(model, Recipe(setting, variant, np.random.default_rng([zlib.crc32(self.kind.encode()), variant])))
        return model

    def _name(self, number, heading):
        name = f"{self.layer.value}-{self.kind}-{number:02}"
        return f"{name}-{heading % 360:03}" if len(self.headings) > 1 else name

    def _footprint(self, model):
        if self.spread:
            return (-self.spread, -self.spread, self.spread, self.spread)
        points = model.points()[:, :2]
        return (*points.min(axis=0), *points.max(axis=0))


@dataclass(frozen=True)
class Recipe:
    """Tells a model's function which of its variants to build."""

    setting: str
    variant: int
    rng: np.random.Generator

    def pick(self, *choices):
        return choices[self.variant % len(choices)]

    def local(self, valley, highland):
        return valley if self.setting in VALLEY else highland


ENTRIES: list[Entry] = []


def scenery(settings, layer=Layer.RAISED, headings=(0,), variants=1, spread=None, floor=0.0):
    """Registers `function(model, recipe)` under its own name.

    `spread` is the half width of the ground that the thing claims, where that is less than its outline, as for a tree.
    """

    def register(build):
        ENTRIES.append(
            Entry(build.__name__.replace("_", "-"), build, settings, layer, headings, variants, spread, floor)
        )
        return build

    return register


def building(settings, headings=FRONTS, variants=1):
    return scenery(settings, Layer.BUILDING, headings, variants)


def segment(settings):
    """A length of wall or fence along x."""
    return scenery(settings, headings=FAN, spread=0.45)
