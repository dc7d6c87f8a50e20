"""The base, the emplacements, and the marks of war."""
import numpy as np

from levels import land, screen
from levels.places.industry import pave
from levels.places.settlements import tread
from levels.site import axes, heading_of
from levels.source import SourceError
from terrain.models.military import APRON_RADIUS

BASE_SIZE = (21, 21)
CROSSROADS_BASE_SIZE = (27, 27)
BASE_SETBACK = 4.5  # of the compound's middle, from the end of the road
HEADQUARTERS_MARGIN = 20  # stage points


def emplacements(site):
    for location in site.layout.locations:
        site.put("knoll" if location.height else "emplacement", location.position, force=True)
        site.keep_in_view(
            land.distance_around(screen.to_world(screen.to_pixels(location.position, location.height))) < 3.4
        )
    distance = land.distance_to(*([location.position] for location in site.layout.locations))
    site.wash.paint(site.local(site.palette.scree, site.palette.trodden), 0.6 * site.wash.inside(distance - 3.4, 1))
    site.taken |= distance < 3.5


def base(site, gate, direction):
    """A walled compound round the end of a road. `direction` is zero where roads arrive from all sides."""
    centre = gate + direction * BASE_SETBACK
    size = BASE_SIZE if direction.any() else CROSSROADS_BASE_SIZE
    shape = site.plot(centre, size)
    pave(site, shape + 0.8)
    site.put("apron", gate, force=True)
    site.taken |= land.distance_around(gate) < APRON_RADIUS
    site.keep_in_view(land.distance_around(gate) < APRON_RADIUS - 1)
    spots = sorted(site.spots(shape < -2, 4), key=lambda spot: np.linalg.norm(spot - gate - direction * 8 - (0, 3)))
    if not any(not screen.obstruction(spot, HEADQUARTERS_MARGIN) and site.put("headquarters", spot) for spot in spots):
        raise SourceError(f"{site.layout.source.id}: the headquarters have no room on screen")
    corners = site.outline(centre, size)
    site.string("rampart", corners)
    for corner in sorted(corners[:4], key=lambda corner: -corner[1])[:3]:
        site.put_near("watchtower", corner + (centre - corner) * 0.17, 1.5)
    site.put_near("mast", centre + (0, size[1] * 0.4), gap=0.3)
    for spot in _roadside(site, gate, direction, -7.5, 1.6) if direction.any() else ():
        site.put_near("flag", spot, 1.5)
    for kind in ("tent", "tent", "container", "crates", "barrels", "crates", "crates"):
        any(site.put(kind, spot, gap=0.3) for spot in site.spots(shape < -1.5, 0.3))
    site.taken |= shape < 0.5
    site.keep_in_view(shape < -1)


def _roadside(site, point, direction, along, out):
    """Points on both sides of a road."""
    forward, left = axes(heading_of(direction))
    return [point + forward * along + left * side * (site.road_half_width + out) for side in (1, -1)]


def entries(site):
    """The attackers' banners stand where their roads come into view."""
    markers = (road.in_view() for road in site.layout.roads)
    for point, direction in {tuple((point / 4).round()): (point, direction) for point, direction in markers}.values():
        for kind, along, out in (("banner", 0, 1.6), ("hedgehog", 2.2, 1.5), ("hedgehog", -2, 1.4)):
            for spot in _roadside(site, point, direction, along, out):
                site.put_near(kind, spot, 2.2)


def camp(site, points, radius=6):
    """The attackers' tents."""
    kinds = ["enemy-tent"] * round(radius / 2) + ["banner", "crates", "barrels", "crates"]
    placed = [each for kind in kinds if (each := site.put_near(kind, points[0], radius + 1, gap=1.2))]
    distance = tread(site, placed, 3, site.local(site.palette.scree, site.palette.trodden))
    site.taken |= distance < 2.5
    site.keep_in_view(distance < 1.5)


def checkpoint(site, points):
    point, direction = site.nearest_road(points[0])
    placed = [site.put_near("guard-hut", points[0], 3), site.put_near("watchtower", points[0], 6, gap=0.5)]
    tread(site, [each for each in placed if each], 3)
    for start, end in zip(_roadside(site, point, direction, -6, 1.3), _roadside(site, point, direction, 6, 1.3)):
        site.string("breastwork", [start, end])
    for kind, along in (("hedgehog", -7.5), ("hedgehog", 7.5), ("barrels", 4)):
        for spot in _roadside(site, point, direction, along, 2):
            site.put_near(kind, spot, 1.5)


def battlefield(site, points, radius=6):
    """Craters and wrecks."""
    shape = site.blob(points, radius)
    site.wash.paint(site.local("#8f7657", "#77704a"), 0.45 * site.wash.inside(shape, 3))
    for kind in ("wrecked-tank", "wrecked-car"):
        site.put_near(kind, points[0], radius, gap=0.8)
    site.scatter("crater", shape < 2, 0.1, gap=0.3)
    site.scatter("hedgehog pebbles pebbles", shape < 0, 0.07, gap=0.3)
