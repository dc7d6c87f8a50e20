"""Each enemy on its own: as an icon, and turning in a studio."""
import numpy as np
from PIL import Image, ImageFilter

from gallery import painting
from kit import Light, Shot, sprite, sprites
from kit.geometry import placement, transform
from kit.projection import PIXELS_PER_UNIT, project
from pipeline import images
from units import roster

STUDIO = Light(
    sun=(3.9, 3.7, 3.3),
    sky=(0.5, 0.56, 0.68),
    ground=(0.2, 0.22, 0.25),
    lamps=(((0.7, 0.8, 0.45), (1.9, 2.3, 2.9)), ((0.6, -0.8, 0.2), (0.7, 0.7, 0.75))),
)

ICON_SIDE, ICON_TURN, ICON_TILT = 128, -38, 64
ICON_HALO = "#b9c8d6"  # lifts dark paint off the dark interface

TURNTABLE_SIZE, TURNTABLE_SCALE = (288, 240), 1.6
TURNTABLE_FRAMES, TURNTABLE_TILT = 100, 68


def icon(code):
    """Fills a round frame as well as it can."""
    model = roster.enemy(code)
    seen = project(transform(placement(turn=ICON_TURN), model.points()), ICON_TILT)
    centre, radius = _enclosing_circle(seen)
    scale = ICON_SIDE * 0.475 / radius
    render = sprite(model, ICON_TURN, shadow=0, zoom=scale / PIXELS_PER_UNIT, tilt=ICON_TILT, light=STUDIO, samples=64)
    picture = painting.placed(render.image, render.pivot, (ICON_SIDE, ICON_SIDE), ICON_SIDE / 2 - centre * scale)
    halo = Image.new("RGBA", picture.size, ICON_HALO)
    halo.putalpha(
        picture.getchannel("A").filter(ImageFilter.GaussianBlur(2.2)).point(lambda alpha: min(alpha * 0.9, 150))
    )
    return Image.alpha_composite(halo, picture)


def _enclosing_circle(points):
    centre = points.mean(axis=0)
    for step in range(2, 200):
        centre += (points[np.linalg.norm(points - centre, axis=1).argmax()] - centre) / step
    return centre, np.linalg.norm(points - centre, axis=1).max()


def turntable(code):
    model = roster.enemy(code)
    shots = [Shot(model, turn) for turn in ICON_TURN + np.arange(TURNTABLE_FRAMES) * 360 / TURNTABLE_FRAMES]
    seen = np.concatenate(
        [project(transform(placement(turn=s.turn), model.points()), TURNTABLE_TILT) for s in shots[::5]]
    )
    low, high = seen.min(axis=0), seen.max(axis=0)
    scale = (np.multiply(TURNTABLE_SIZE, (0.97, 0.88)) / (high - low)).min()
    origin = np.divide(TURNTABLE_SIZE, 2) - (low + high) / 2 * scale
    studio = _studio(origin[1] / TURNTABLE_SIZE[1])
    renders = sprites(shots, zoom=scale / PIXELS_PER_UNIT, tilt=TURNTABLE_TILT, light=STUDIO, samples=12)
    return [
        images.from_floats(painting.lay(studio, painting.placed(r.image, r.pivot, TURNTABLE_SIZE, origin)))
        for r in renders
    ]


def _studio(floor):
    """A pool of light with a thin amber ring, on slate."""
    x, y = painting.places(TURNTABLE_SIZE)
    wall = painting.ramp(painting.spot(TURNTABLE_SIZE, (0.5, 0.55), (0.6, 0.6)), {0.2: "#141a21", 1: "#66768a"})
    distance = np.hypot((x - 0.5) / 0.47, (y - floor) / 0.21)
    lit = painting.mix(wall, painting.colour("#98a4b0"), ((1 - distance) * 30).clip(0, 1) * (0.85 - 0.5 * distance))
    return painting.mix(lit, painting.colour("#f0a830"), np.exp(-(((distance - 1) / 0.016) ** 2)) * 0.55)
