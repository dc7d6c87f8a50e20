"""Our soldiers, each against the sky of his upgrade line."""
import numpy as np

from gallery import painting
from kit import Light, Model, Shot, View, photographs
from kit.geometry import basis, unit
from kit.materials import CANVAS
from pipeline import images
from units.people.guards import GUARDS

SIZE, SCALE = (540, 480), 3
TO_CAMERA, DISTANCE = unit((0.72, -1, 0.13)), 6
SKIES = {
    1: {0: "#2c4058", 0.45: "#a07a62", 0.75: "#f2b866"},
    2: {0: "#2a2636", 0.45: "#8c4a40", 0.75: "#ee8c48"},
    3: {0: "#12263a", 0.45: "#35708a", 0.75: "#a8d8d0"},
}
SACKING = CANVAS.but(colour="#6f6244", grime_size=0.07)
HORIZON = 0.8
TALLEST_SHOWN = 1.2  # legs below this much of the picture's subject are cut off
FARTHEST_SHOWN = 2.2  # a laser's beam may leave the picture


def portrait(item):
    model, sky = GUARDS[item](), SKIES[item // 100]
    light = Light(
        (0.75, -0.35, 0.7),
        (3.8, 3.4, 2.8),
        (0.36, 0.42, 0.54),
        lamps=(((-0.9, 0.5, 0.35), tuple(painting.colour(sky[0.75]) * 5.0)),),
    )
    [soldier] = photographs(
        [[Shot(model), Shot(_parapet())]], _framing(model), SIZE, shadow=0, samples=48, light=light, floor=-0.4
    )
    return images.from_floats(painting.vignette(painting.lay(_landscape(sky, item), soldier), 0.4))


def _parapet():
    """Sandbags between the soldier and the camera, so that no one who kneels is seen to float."""
    m = Model()
    with m.at(TO_CAMERA * (0.85, 0.85, 0), 36):
        for row in range(-3, 2):
            for place in range(-5, 6):
                m.ball(
                    ((place + row % 2 / 2) * 0.44, 0, 0.1 + row * 0.13),
                    (0.23, 0.14, 0.08),
                    SACKING,
                    (0, place * 7 % 9 - 4, place * 5 % 14 - 7),
                    squareness=3.2,
                    rough=0.03,
                    seed=place + 5,
                )
    return m


def _framing(model):
    """Takes in everything but thin aerials, down to about the thighs."""
    points = np.concatenate([part.points for part in model.parts if len(part.points) > 12 or part.bevel])
    points = points[(points[:, 2] > points[:, 2].max() - TALLEST_SHOWN) & (points[:, 0] < FARTHEST_SHOWN)]
    right, up, _ = basis(TO_CAMERA)
    middle = (points.min(axis=0) + points.max(axis=0)) / 2
    nearness = DISTANCE / (DISTANCE - points @ TO_CAMERA)
    seen = (middle + (points - middle) * nearness[:, None]) @ np.array([right, up]).T
    low, high = seen.min(axis=0), seen.max(axis=0)
    width = max((high - low) * (1.18, 1.08 * SIZE[0] / SIZE[1]))
    height = width * SIZE[1] / SIZE[0]
    target = right * (low[0] + high[0]) / 2 + up * max(high[1] - height * 0.41, (low[1] + high[1]) / 2 + 0.03)
    return View(target + TO_CAMERA * DISTANCE, target, 36 * DISTANCE / width)


def _landscape(sky, seed):
    glow = painting.colour(sky[0.75])
    picture = painting.ramp(painting.places(SIZE)[1] + 0.035 * painting.clouds(SIZE, (2, 6), seed), sky)
    picture = painting.lighten(picture, glow, 0.55 * painting.spot(SIZE, (0.3, 0.5), (0.35, 0.35)))
    for layer, darkness in enumerate((0.3, 0.55, 0.85)):
        hills = painting.ridge(SIZE, HORIZON + layer * 0.09, 0.07, seed + layer)
        picture = painting.mix(picture, painting.colour(sky[0]) * 0.7, (hills > 0) * darkness)
    return painting.blurred(picture, 3)
