"""Pictures of models: sprites in the battlefield's projection, and photographs from anywhere."""
import math
from dataclasses import asdict, dataclass

import numpy as np
from PIL import Image

from kit import film, worker
from kit.geometry import placement, transform
from kit.model import Model
from kit.projection import PIXELS_PER_UNIT, TILT, TO_SUN, project, shadow_of

MARGIN = 0.45  # world units around each sprite, for the soft edge of its shadow
SHEET_WIDTH = 1024
SHADOW_SAMPLES = 8
CAMERA_DISTANCE = 300


@dataclass(frozen=True)
class Light:
    """Colours are linear. `lamps` are further suns, each (direction towards it, colour times strength)."""

    to_sun: tuple = TO_SUN
    sun: tuple = (3.5, 3.3, 2.95)
    sky: tuple = (0.35, 0.42, 0.55)
    ground: tuple = (0.26, 0.22, 0.14)  # what the unseen floor throws back
    lamps: tuple = ()


@dataclass(frozen=True)
class Shot:
    """A model in one attitude. Shots of the same model object share its mesh."""

    model: Model
    turn: float = 0
    at: tuple = (0, 0, 0)
    scale: float = 1


@dataclass(frozen=True)
class View:
    """A camera with perspective; `lens` is the focal length in millimetres, for a picture 36 wide."""

    eye: tuple
    target: tuple
    lens: float = 50


@dataclass(frozen=True)
class Render:
    """A trimmed RGBA picture, and the pixel corner at which the model's origin lies."""

    image: Image.Image
    pivot: tuple


def sprite(model, turn=0, **options):
    return sprites([Shot(model, turn)], **options)[0]


def sprites(shots, shadow=0.6, floor=0.0, samples=24, zoom=1.0, tilt=TILT, light=Light()):
    """Renders all shots side by side in one scene, and cuts them apart.

    `shadow` is the opacity of the shadow on the level plane at height `floor`; tilt 0 looks straight down.
    """
    scale = PIXELS_PER_UNIT * zoom
    boxes = [_pixel_box(shot, scale, tilt, floor if shadow else None) for shot in shots]
    corners, size = _shelve([box[2:] - box[:2] for box in boxes])
    squeeze = math.cos(math.radians(tilt))
    offsets = [corner - box[:2] - np.divide(size, 2) for corner, box in zip(corners, boxes)]
    placed = [
        Shot(s.model, s.turn, np.add(s.at, (x / scale, -y / scale / squeeze, 0)), s.scale)
        for s, (x, y) in zip(shots, offsets)
    ]
    eye = (0, -CAMERA_DISTANCE * math.sin(math.radians(tilt)), CAMERA_DISTANCE * squeeze)
    camera = {"eye": eye, "tilt": tilt, "span": size[0] / scale}
    passes = _render([placed], [camera], size, light, samples, floor, bool(shadow))

    renders = []
    for (x, y), box in zip(corners, boxes):
        cell = np.s_[y : y + box[3] - box[1], x : x + box[2] - box[0]]
        shade = shadow * film.shade_of(passes[1][cell], _lit(light), MARGIN * scale * 0.7) if shadow else None
        image = film.develop(passes[0][cell], shade)
        kept = image.getbbox() or (0, 0, 1, 1)
        renders.append(Render(image.crop(kept), (int(-box[0] - kept[0]), int(-box[1] - kept[1]))))
    return renders


def photographs(scenes, view, size, shadow=0.6, floor=0.0, samples=32, light=Light()):
    """One RGBA picture for each scene (a list of shots), transparent where the camera sees nothing."""
    passes = _render(scenes, [asdict(view)] * len(scenes), size, light, samples, floor, bool(shadow))
    if not shadow:
        return [film.develop(picture) for picture in passes]
    return [
        film.develop(picture, shadow * ground[..., 3] * film.shade_of(ground, _lit(light), size[1] / 12))
        for picture, ground in zip(passes[::2], passes[1::2])
    ]


def _render(scenes, cameras, size, light, samples, floor, with_shadow):
    models = list({id(shot.model): shot.model for scene in scenes for shot in scene}.values())
    index = {id(model): i for i, model in enumerate(models)}
    frames = [
        {"camera": camera, "objects": [(index[id(s.model)], placement(s.at, s.turn, s.scale).round(6)) for s in scene]}
        for scene, camera in zip(scenes, cameras)
    ]
    return worker.run(
        {
            **worker.describe(models),
            "frames": frames,
            "size": size,
            "light": asdict(light),
            "floor": floor,
            "samples": samples,
            "shadowSamples": SHADOW_SAMPLES if with_shadow else 0,
        }
    )


def _lit(light):
    """The green brightness of a white floor in the open."""
    return light.sky[1] + light.sun[1] * light.to_sun[2] / np.linalg.norm(light.to_sun) / math.pi


def _pixel_box(shot, scale, tilt, floor):
    """Left, top, right and bottom of a shot with its shadow, in whole pixels from its origin."""
    points = transform(placement(shot.at, shot.turn, shot.scale), shot.model.points())
    if floor is not None:
        points = np.concatenate([points, shadow_of(points, floor), points * (1, 1, 0) + (0, 0, floor)])
    seen = project(points, tilt)
    low, high = (seen.min(axis=0) - MARGIN) * scale, (seen.max(axis=0) + MARGIN) * scale
    return np.concatenate([np.floor(low), np.ceil(high)]).astype(int)


def _shelve(sizes):
    """Lays cells out in rows; gives their top left corners and the size of the whole."""
    corners, x, y, width, bottom = [], 0, 0, 0, 0
    for w, h in sizes:
        if x and x + w > SHEET_WIDTH:
            x, y = 0, bottom
        corners.append(np.array((x, y)))
        x += w
        width, bottom = max(width, x), max(bottom, y + h)
    return corners, (int(width), int(bottom))
