"""Woods, rock and water."""
import numpy as np

from levels import land
from levels.layout import resampled
from levels.site import heading_of
from terrain.noise import step

STANDS = {
    "pine": "pine",
    "oak": "oak oak oak oak oak oak maple",
    "mixed": "pine pine pine oak oak",
    "autumn": "maple maple oak",
    "palm": "palm",
    "acacia": "acacia",
}


def woods(site, points, trees, radius=7):
    shape = site.blob(points, radius)
    grown = site.scatter(STANDS[trees], step(0.5, -2, shape), site.local(0.16, 0.4), gap=site.local(0.6, 0.25))
    if grown:
        canopy = land.distance_to(*([tree.position] for tree in grown))
        site.wash.paint(
            site.local(site.palette.lush, site.palette.undergrowth), 0.7 * site.wash.inside(canopy - 2.6, 2.2)
        )
    site.scatter("bush", step(2.5, 0, abs(shape - 0.5)), 0.1)


def scrub(site, points, radius=5):
    shape = site.blob(points, radius)
    site.wash.paint(site.palette.undergrowth, 0.38 * site.wash.inside(shape, 2.5))
    site.scatter(site.local("acacia", "oak"), step(-1, -3, shape), 0.022, gap=1)
    site.scatter("bush bush bush bush bush boulder", step(1, -3, shape), 0.1, gap=0.15)
    site.scatter("tuft", step(2, -1, shape), 0.2)


def cliffs(site, points, radius=4):
    shape = site.blob(points, radius)
    site.wash.paint(site.palette.scree, 0.65 * site.wash.inside(shape - 3, 3))
    site.wash.height += 1.5 * step(7, 0, shape)
    for point in resampled(land.curved(points), 7):
        site.put_near("cliff", point, 1.5)
    site.scatter("cliff", step(-1, -2, shape), 0.3)
    site.scatter("crag", step(2.5, 0, shape), 0.07)
    if not site.dry:
        site.scatter("pine", step(3, 1, shape), 0.035)
    site.scatter("boulder boulder bush", step(5, 2, shape), 0.06, gap=0.3)
    site.scatter("pebbles", step(7, 2, shape), 0.12)


def rocks(site, points, radius=4):
    shape = site.blob(points, radius)
    site.wash.paint(site.palette.scree, 0.5 * site.wash.inside(shape, 2.5))
    site.wash.height += 0.6 * step(3, -2, shape)
    for point in points:
        site.put_near("crag", point, 2)
    site.scatter("boulder boulder bush", step(0.5, -2, shape), 0.13)
    site.scatter("pebbles tuft", step(3, 0, shape), 0.2)


def hill(site, points, radius=10):
    """Two terraces with a rim of stones."""
    shape = site.blob(points, radius) + 0.4 * site.wash.noise(3, 1)
    rim = step(1.6, 0, abs(shape))
    site.wash.height += 1.1 * step(1.4, -1.4, shape) + 0.8 * step(-3, -5.5, shape)
    site.wash.paint(site.palette.rise, 0.7 * step(1, -4, shape))
    site.wash.paint(site.palette.trodden, 0.45 * rim)
    site.scatter("crag boulder boulder boulder bush pebbles", rim, 0.35)
    site.scatter("tuft", step(0, -3, shape) * step(0, 1, site.wash.noise(6)), 0.2)


def dunes(site, points, radius=10):
    wash = site.wash
    reach = step(3, -5, site.blob(points, radius)) * step(4, 9, site.road_distance)
    crests = []
    for heading in (0.3, 0.55):
        phase = (land.POINTS @ (0.1, 0.1 * heading) + 0.22 * wash.noise(10, 0)) % 1
        crests.append(np.minimum(phase / 0.62, (1 - phase) / 0.38) ** 1.6 * step(-1.2, 1.2, wash.noise(10, 0)))
    wash.paint("#e0c088", 0.8 * reach, cover=0.55)
    wash.height += reach * (1.5 * np.maximum(*crests) + 0.012 * np.sin(land.POINTS @ (7, 3) + 3 * wash.noise(5, 0)))
    site.taken |= reach > 0.5


def flood(site, shape):
    """Water wherever the signed distance is negative. It runs together with the water that is there already."""
    wash, palette = site.wash, site.palette
    site.water = shape = np.minimum(shape, site.water)
    wash.paint(palette.lush, 0.75 * wash.inside(shape - 4, 3))
    wash.paint(palette.shore, 0.85 * wash.inside(shape - 0.9, 0.5))
    wash.height -= 0.4 * step(2, 0, shape)
    wash.lighten(-0.2 * step(0.7, 0, shape))
    water = step(0.12, -0.12, shape)
    wash.paint(palette.shallows, water * (0.6 + 0.4 * step(0, -0.8, shape)), cover=1)
    wash.paint(palette.depths, step(0, -4.2, shape + 0.3 * wash.noise(3)), cover=1)
    wash.lighten(water * (0.022 * wash.noise(0.5, 1, stretch=(3, 1)) - 0.2 * (1 - np.roll(water, (-2, 4), (0, 1)))))
    glints = step(1.2, 2.2, wash.noise(0.4, 0, stretch=(4, 1))) * step(-0.6, 1, wash.noise(6))
    wash.paint("#cfe9e4", water * (0.2 * glints + 0.4 * step(0.2, 0, abs(shape + 0.2)) * step(-1, 1, wash.noise(2))))
    if not site.dry:
        site.scatter("lilies", step(0.7, 0.2, abs(shape + 1.2)) * step(0.5, 1, wash.noise(6)), 0.3)
    site.scatter("reeds", step(0.9, 0.3, abs(shape)) * step(0, 0.7, wash.noise(5)), 1.1)
    site.scatter("boulder pebbles pebbles pebbles", step(0.8, 0.3, abs(shape - 0.4)), 0.17)
    site.taken |= shape < 0.5
    site.keep_in_view(shape < -1.2)


def pond(site, points, radius=5, jetty=None):
    shape = np.maximum(site.blob(points, radius), 1.6 - land.distance_from(site.taken & (site.water > 2)))
    if jetty:
        site.put("jetty", jetty, force=True)
        site.put("boat", site.at(jetty, 2, 0.6), force=True)
    flood(site, shape)


def river(site, points, width=5):
    """Gets a bridge wherever it meets a road, which it should cross squarely."""
    course = resampled(land.curved(points), 0.2)
    distances = site.road_distance[land.texel(course)]
    crossings = np.flatnonzero(distances < 1)
    for run in np.split(crossings, np.flatnonzero(np.diff(crossings) > 1) + 1):
        if len(run):
            point, direction = site.nearest_road(course[run[len(run) // 2]])
            site.put("bridge", point, heading_of(direction), force=True)
    flood(site, land.distance_to(course) - width / 2 + 0.4 * site.wash.noise(6, 0.3))


def wadi(site, points, width=5):
    """A dry river bed."""
    wash = site.wash
    middle = land.distance_to(land.curved(points))
    shape = middle - width / 2 + 0.6 * wash.noise(5, 0.8)
    bed = step(0.5, -0.5, shape)
    wash.paint(site.palette.scree, 0.5 * wash.inside(shape - 1, 1))
    wash.paint("#dcc9a0", 0.75 * bed)
    wash.lighten(0.045 * bed * np.sin(5 * middle + 2 * wash.noise(5)))
    wash.height -= 0.55 * bed * step(3, 6, site.road_distance)
    site.scatter("pebbles", bed, 0.16)
    site.scatter("bush bush tuft tuft boulder", step(1.4, 0.4, abs(shape - 1)) * step(-0.5, 0.5, wash.noise(7)), 0.3)
    site.taken |= shape < 0
