"""Each enemy on its own: as an icon, and turning in a studio."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter
from scipy.spatial import ConvexHull

from gallery import painting
from kit import Light, Shot, sprite, sprites
from kit.film import SHADOW_COLOUR
from kit.geometry import placement, transform
from kit.projection import PIXELS_PER_UNIT, project, shadow_of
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

TURNTABLE_SIZE, TURNTABLE_SCALE = (264, 220), 264 / 180
TURNTABLE_FRAMES, TURNTABLE_TILT, TURNTABLE_SAMPLES = 90, 68, 8
# With so few samples each further lamp adds grain, so a bright sky does their work.
TURNTABLE_LIGHT = Light(sun=(3.8, 3.6, 3.2), sky=(0.72, 0.78, 0.92), ground=(0.3, 0.32, 0.36))
SMALLEST_SHADOW_PIXELS = 16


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
    options = {"zoom": scale / PIXELS_PER_UNIT, "tilt": TURNTABLE_TILT, "light": TURNTABLE_LIGHT}
    frames = []
    for shot, render in zip(shots, sprites(shots, shadow=0, samples=TURNTABLE_SAMPLES, **options)):
        floor = painting.mix(studio, SHADOW_COLOUR, 0.55 * _shadow(shot, scale, origin))
        unit = painting.placed(render.image, render.pivot, TURNTABLE_SIZE, origin)
        frames.append(images.from_floats(painting.degrained(painting.lay(floor, unit))))
    return frames


def _shadow(shot, scale, origin):
    """The outlines of the larger parts, cast on the floor. Tracing it would double the time of some 2000 frames."""
    mask = Image.new("L", TURNTABLE_SIZE)
    matrix = placement(turn=shot.turn)
    for part in shot.model.parts:
        if np.ptp(part.points, axis=0).max() * scale > SMALLEST_SHADOW_PIXELS:
            cast = project(shadow_of(transform(matrix, part.points)), TURNTABLE_TILT) * scale + origin
            ImageDraw.Draw(mask).polygon(cast[ConvexHull(cast, qhull_options="QJ").vertices].ravel().tolist(), 255)
    return np.asarray(mask.filter(ImageFilter.GaussianBlur(2.5))) / 255


def _studio(floor):
    """A pool of light with a thin amber ring, on slate."""
    x, y = painting.places(TURNTABLE_SIZE)
    wall = painting.ramp(painting.spot(TURNTABLE_SIZE, (0.5, 0.55), (0.6, 0.6)), {0.2: "#141a21", 1: "#66768a"})
    distance = np.hypot((x - 0.5) / 0.47, (y - floor) / 0.21)
    lit = painting.mix(wall, painting.colour("#98a4b0"), ((1 - distance) * 30).clip(0, 1) * (0.85 - 0.5 * distance))
    return painting.mix(lit, painting.colour("#f0a830"), np.exp(-(((distance - 1) / 0.016) ** 2)) * 0.55)
