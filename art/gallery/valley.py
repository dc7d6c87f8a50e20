"""The valley at sunset: the set on which the title picture and the menu backdrop are shot."""
import numpy as np

from gallery import painting
from kit import Light, Material, Model, Shot, View, photographs
from kit.geometry import basis
from terrain.catalogue import VALLEY, Recipe
from terrain.models import industry, plants, rocks

VIEW = View((0, -14, 1.9), (0, 0, 2.55), 35)
SUNSET = Light(
    (-0.3, 0.9, 0.26),
    (8.5, 4.6, 1.9),
    (0.24, 0.25, 0.38),
    (0.3, 0.18, 0.1),
    lamps=(((-0.75, -0.6, 0.45), (1.75, 1.3, 1.0)), ((0.9, 0.3, 0.4), (1.3, 0.6, 0.25))),
)
HORIZON = 0.567
SUN = (0.37, 0.5)
HAZE = "#f0a868"
SKY = {0: "#101c34", 0.2: "#34405e", 0.36: "#9a6660", 0.47: "#f09850", HORIZON: "#ffd088"}

SAND = Material(
    "#a87c4c", ("#8a6038", "#bd9560"), 1.6, patch_blur=0.14, grime=0.45, grime_size=0.16, bump=0.8, roughness=1
)
ROAD = SAND.but(
    colour="#6a5240",
    patches=("#4a382c", "#86694c"),
    patch_size=0.35,
    stretch=(1, 14, 1),
    patch_blur=0.08,
    roughness=0.8,
    bump=0.5,
)
ROAD_HALF_WIDTH = 3.1


def road_x(y):
    """The road comes out of the sun, swings to the right and passes the camera."""
    return np.interp(y, (-16, -6, 2, 14, 30, 60, 120, 400), (0, 2.4, 4.3, 4.6, 2.6, -3, -14, -52))


def seen_at(point, size):
    """The pixel at which the camera sees a point."""
    right, up, back = basis(np.subtract(VIEW.eye, VIEW.target)) @ np.subtract(point, VIEW.eye)
    return np.divide(size, 2) + np.array((right, -up)) / -back * VIEW.lens / 36 * size[0]


def prop(build, variant=0):
    m = Model()
    build(m, Recipe(VALLEY[0], variant, np.random.default_rng(variant)))
    return m


def mesas():
    cliffs = [prop(rocks.cliff, variant) for variant in range(3)]
    return [
        Shot(cliffs[i % 3], i * 70, (x, y, 0), scale)
        for i, (x, y, scale) in enumerate(
            ((-62, 112, 3.2), (-50, 135, 2.3), (70, 120, 3.6), (52, 150, 2.6), (36, 180, 1.8), (-92, 160, 4))
        )
    ]


def roadside():
    palms, pole = [prop(plants.palm, variant) for variant in range(4)], prop(industry.pole)
    return [
        *(
            Shot(palms[i % 4], i * 50, (x, y, 0), 1.1)
            for i, (x, y) in enumerate(((-24, 36), (-21, 41), (-28, 46), (-17, 56), (24, 36), (21, 44)))
        ),
        *(Shot(pole, 10, (road_x(y) + 5.2, y, 0), 1.3) for y in range(22, 120, 16)),
    ]


def ground():
    """Sand and road, strewn with stones and dry grass."""
    m, rng = Model(), np.random.default_rng(2)
    m.sheet([(-400, -20, 0), (400, -20, 0), (400, 900, 0), (-400, 900, 0)], SAND)
    stations = np.geomspace(1, 400, 160) - 17
    verges = [
        (road_x(y) + side * (ROAD_HALF_WIDTH + rng.uniform(-0.12, 0.12)), y, 0.01) for y in stations for side in (-1, 1)
    ]
    m.mesh(verges, [(i, i + 1, i + 3, i + 2) for i in range(0, len(verges) - 2, 2)], ROAD)
    stone, tuft, bush = prop(rocks.boulder), prop(plants.tuft, 2), prop(plants.bush, 1)
    shots = [Shot(m)]
    for model, count, sizes, clearance in (
        (stone, 420, (0.015, 0.05), 0),
        (stone, 160, (0.08, 0.3), 1),
        (tuft, 260, (0.4, 0.8), 1),
        (bush, 40, (0.5, 0.9), 1.6),
    ):
        for distance in 5 * 16 ** rng.uniform(0, 1, count) * (1 + (model is bush) * 2):
            x, y = rng.uniform(-0.56, 0.56) * distance, distance + VIEW.eye[1]
            if abs(x - road_x(y)) > clearance * ROAD_HALF_WIDTH:
                shots.append(Shot(model, rng.uniform(0, 360), (x, y, 0), rng.uniform(*sizes)))
    return shots


def photograph(shots, size):
    return photographs([shots], VIEW, size, shadow=0, samples=32, light=SUNSET)[0]


def lay_in_haze(picture, image, haze):
    """`haze` is the share of the air's colour, for the whole layer or for each pixel."""
    size = picture.shape[1::-1]
    air = painting.mix(painting.colour("#a87068"), painting.colour(HAZE), painting.spot(size, SUN, (0.45, 0.5)))
    alpha = np.asarray(image.getchannel("A")) / 255
    return painting.mix(painting.lay(picture, image), air, alpha * haze)


def landscape(size, actors=()):
    """Sky, hills and ground. The actors are included for their shadows, and are to be laid over it again."""
    y = painting.places(size)[1]
    picture = _sky(size)
    for layer, tint in enumerate(("#d08c68", "#b4745e")):
        hills = painting.ridge(size, HORIZON, 0.04 - layer * 0.018, 5 + layer)
        picture = painting.mix(picture, painting.colour(tint), (hills * size[1]).clip(0, 1) * 0.8)
    floor = photograph([*ground(), *roadside(), *actors], size)
    picture = lay_in_haze(picture, floor, 0.9 * np.exp(-(y - HORIZON).clip(0) / 0.05))
    far = photograph(mesas(), size)
    return lay_in_haze(picture, far, np.interp(y, (0.35, HORIZON + 0.015), (0.45, 0.8)))


def _sky(size):
    y = painting.places(size)[1]
    near_sun = painting.spot(size, SUN, (0.4, 0.3))
    picture = painting.ramp(y + 0.06 * (near_sun - 0.5), SKY)
    cloud = painting.clouds(size, (3, 13), 11, 7)
    underside = (cloud - np.roll(cloud, -size[1] // 130, axis=0)) * 1.1 + 0.15 + near_sun * 0.5
    lit = painting.mix(
        painting.ramp(y, {0: "#182036", 0.45: "#8a5450"}),
        painting.ramp(y, {0: "#5a4658", 0.25: "#d8784c", 0.5: "#ffd890"}),
        underside,
    )
    picture = painting.mix(picture, lit, ((cloud - 0.15) * 1.1).clip(0, 0.85) * ((HORIZON - y) * 7).clip(0, 1))
    for radius, strength in ((0.2, 0.45), (0.06, 0.9), (0.022, 3)):
        glare = painting.spot(size, SUN, (radius, radius * size[0] / size[1]))
        picture = painting.lighten(picture, painting.colour("#ffe8b0" if strength > 1 else "#ffb860"), strength * glare)
    return picture
