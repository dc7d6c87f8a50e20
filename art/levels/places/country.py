"""Worked land."""
import numpy as np
from scipy import ndimage
from scipy.spatial.distance import cdist

from levels import land
from levels.layout import left_of, resampled
from levels.site import axes, heading_of
from terrain.noise import step

# The colours of the furrow and of the row, and the distance between rows.
CROPS = {
    "wheat": ("#b3984e", "#d2b968", 1.0),
    "plough": ("#75603f", "#8d754f", 1.0),
    "greens": ("#8a724c", "#727540", 1.25),
    "hay": ("#9aa44e", "#b9b862", 1.7),
    "flax": ("#7d7a50", "#6f7560", 1.25),
}
PLOT_SIZE = (13, 9)
HEADLAND = 0.3
PLANT_SPACING = 0.85
ROADSIDE_PITCH = {"bush": 1.2, "fruit-tree": 4, "palm": 5}
ROADSIDE_SETBACK = {"fruit-tree": 3.2, "palm": 3.6}


def fields(site, points, size, crops=None):
    """A patchwork of plots that gives way to roads and buildings. `crops` is a list such as wheat+plough."""
    crops = (crops or site.local("greens+wheat+plough", "wheat+plough+greens+hay+wheat")).split("+")
    counts = np.maximum(1, np.round(np.divide(size, PLOT_SIZE))).astype(int)
    each = np.divide(size, counts)
    blocked = 0.6 - land.distance_from(site.taken)
    site.wash.paint(site.palette.lush, 0.6 * site.wash.inside(site.plot(points[0], size) - 1, 2))
    sown = np.zeros(land.SHAPE, bool)
    for number, index in enumerate(np.ndindex(*counts)):
        centre = site.at(points[0], *((index - (counts - 1) / 2) * each))
        shape = np.maximum(site.plot(centre, each) + HEADLAND, blocked)
        sown |= _sow(site, shape, crops[number % len(crops)], axes(site.grain)[sum(index) % 2])
    site.taken |= sown
    corners = site.outline(points[0], np.add(size, 0.6))
    site.string(site.local("wall", "fence"), corners[:2], missing=0.12)
    site.string("wall", corners[3:], missing=0.12)
    edge = land.distance_from(sown)
    site.scatter("bush", step(1.8, 1.2, edge) * step(-0.4, 0.4, site.wash.noise(8)), 0.7)


def _sow(site, shape, crop, across):
    furrow, row, pitch = CROPS[crop]
    wash = site.wash
    plot = land.distance_from(land.distance_from(shape > 0) > 0.9) - 0.9  # rounds corners and drops slivers
    amount = step(0.2, -0.2, ndimage.gaussian_filter(plot.clip(None, 3), 1))
    phase = land.POINTS @ across * 2 * np.pi / pitch
    wash.paint(furrow, amount, cover=0.62)
    wash.paint(row, amount * step(-0.8, 0.6, np.cos(phase) + 0.3 * wash.noise(0.6)))
    wash.lighten(amount * 0.025 * wash.noise(5, 1) - 0.1 * step(0.35, 0, abs(plot)))
    if crop == "hay":
        site.scatter("bale", plot < -0.8, 0.08, gap=1.2)
    else:
        _plant_rows(site, crop, plot < -0.45, across, pitch)
    return plot < 0


def _plant_rows(site, kind, inside, across, pitch):
    frame = np.array([across, across @ ((0, 1), (-1, 0))])
    steps = np.array((pitch, PLANT_SPACING))
    for cell in np.unique((land.POINTS[inside] @ frame.T / steps).round(), axis=0):
        point = (cell * steps + site.rng.normal(0, (0.03, 0.07))) @ frame
        if inside[land.texel(point)]:
            site.put(kind, point, heading_of(frame[1]), force=True)


def orchard(site, points, size):
    site.wash.paint(site.palette.lush, 0.75 * site.wash.inside(site.plot(points[0], size), 1))
    for right in np.arange(2, size[0] - 1, 3.7) - size[0] / 2:
        for back in np.arange(2, size[1] - 1, 3.7) - size[1] / 2:
            site.put("fruit-tree", site.at(points[0], right, back) + site.rng.normal(0, 0.12, 2))
    site.string("wall", site.outline(points[0], size), missing=0.1)


def pasture(site, points, size):
    shape = site.plot(points[0], size)
    site.wash.paint(site.local(site.palette.trodden, "#92a858"), 0.6 * site.wash.inside(shape, 0.6))
    site.string(site.local("wall", "fence"), site.outline(points[0], size))
    for _ in range(round(size[0] * size[1] / 16)):
        site.put_near("sheep", site.at(points[0], *site.rng.uniform(-0.32, 0.32, 2) * size), 1, gap=0.4)
    site.taken |= shape < 0


def hedge(site, points):
    for index, point in enumerate(resampled(land.curved(points), 1.3)):
        site.put(site.local("palm", "oak") if index % 7 == 3 else "bush", point + site.rng.normal(0, 0.2, 2))


def roadside(site, points, kind):
    """A wall, fence or hedge, or an avenue of trees, beside the road from near one point to near another."""
    road = min(
        (each.samples() for each in site.layout.roads), key=lambda samples: cdist(points, samples).min(axis=1).sum()
    )
    first, last = sorted(cdist(points, road).argmin(axis=1))
    middle = road[first:last]
    left = left_of(middle) * (site.road_half_width + ROADSIDE_SETBACK.get(kind, 1.7))
    course = min(middle + left, middle - left, key=lambda side: cdist(points[:1], side).min())
    if kind in ROADSIDE_PITCH:
        for point in resampled(course, ROADSIDE_PITCH[kind]):
            site.put_near(kind, point, 0.5)
    else:
        site.string(kind, resampled(course, 2.9), missing=0.06)


def trail(site, points):
    shape = land.distance_to(land.curved(points)) - 0.65 + 0.12 * site.wash.noise(3)
    site.wash.paint(site.local("#e2cfa8", "#b5a071"), 0.8 * site.wash.inside(shape, 0.45), cover=0.6)
    site.taken |= shape < 0


def trail_to_road(site, point):
    end, direction = site.nearest_road(point)
    trail(site, [point, (point + end) / 2 + direction * site.rng.uniform(-2, 2), end])


def logging(site, points, radius=6):
    shape = site.blob(points, radius)
    site.wash.paint(site.palette.trodden, 0.65 * site.wash.inside(shape + 1, 2.5))
    for kind in ("shed", "logs", "logs", "tractor", "logs"):
        site.put_near(kind, points[0], radius, gap=0.7)
    site.scatter("stump", step(2, 0, shape), 0.1, gap=0.5)
    site.taken |= shape < -1
