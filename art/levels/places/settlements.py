"""Where people live, and single things put by hand."""
import itertools

import numpy as np

from levels import land
from levels.places.country import trail_to_road
from levels.site import axes
from levels.source import SourceError
from terrain.catalogue import Layer
from terrain.noise import step

# A village is built from its middle outward, in this order and over again, until something finds no room.
VALLEY_STREET = ("tall-house", "mud-house", "palm", "hut", "mud-house", "hut", "palm")
HIGHLAND_STREET = ("town-house", "cottage", "cottage", "oak", "cottage", "shed", "fruit-tree", "cottage")


def tread(site, buildings, reach=4.2, colour=None):
    """Wears the ground bare around buildings; gives the distance from the nearest."""
    distance = land.distance_to(*([each.position] for each in buildings))
    site.wash.paint(colour or site.palette.trodden, 0.8 * site.wash.inside(distance - reach, 1.5), cover=0.55)
    return distance


def _front_yard(site, house):
    left, front, right, _ = house.picture.footprint
    corners = np.array(
        [(right + 0.7, front + 1), (right + 0.7, front - 2.4), (left - 0.7, front - 2.4), (left - 0.7, front + 1)]
    )
    site.string(
        site.local("wall", site.choose("wall fence")), house.position + corners @ axes(house.picture.heading), 0.2
    )


def village(site, points, centrepiece=None, radius=10, ground=None):
    """Houses close round a square at the first point, thinning out into gardens; `ground` colours its lanes."""
    shape = site.blob(points, radius)
    square = site.put_near("well", points[0], gap=1.6)
    centre = square.position if square else np.array(points[0])
    houses = [site.put_near(centrepiece, centre + (0, 6.5), 7, gap=0.8)] if centrepiece else []
    for side in site.local((-3.4, 3.4), ()):
        site.put_near("stall", site.at(centre, side, 0.5), 1.5, gap=0.3)
    site.taken |= land.distance_around(centre) < 3
    site.keep_in_view(land.distance_around(centre) < 2)
    spots = sorted(site.spots(shape < 0, 1.2), key=lambda spot: np.linalg.norm(spot - centre))
    for kind in itertools.cycle(site.local(VALLEY_STREET, HIGHLAND_STREET)):
        placed = next(filter(None, (site.put(kind, spot, gap=site.local(1.2, 1.6)) for spot in spots)), None)
        if not placed:
            break
        houses += [placed] * (placed.picture.layer is Layer.BUILDING)
    houses = [house for house in houses if house]
    distance = tread(site, houses + [square] * bool(square), 5, ground)
    for house in houses:
        if np.linalg.norm(house.position - centre) > radius * 0.7:
            _front_yard(site, house)
    site.scatter(
        site.local("jars jars crates cart barrels", "crates cart barrels logs bush bush"), distance < 5, 0.03, gap=0.2
    )
    site.scatter(site.local("palm palm fruit-tree", "fruit-tree oak oak maple"), step(8, 5, distance), 0.05, gap=0.5)


def market(site, points, radius=7):
    """Stalls on open ground."""
    shape = site.blob(points, radius)
    site.wash.paint(site.local("#e0d0ae", "#aaa28c"), 0.8 * site.wash.inside(shape - 1.5, 1), cover=0.6)
    site.scatter("stall", shape < 0, 0.12, gap=0.8)
    site.scatter(site.local("jars crates cart", "barrels crates cart"), shape < 0, 0.06, gap=0.5)
    site.taken |= shape < 0


def farm(site, points):
    """A walled yard with the house at its back."""
    centre = np.array(points[0])
    parts = site.local(
        (
            ("mud-house", -2.5, 2.5),
            ("hut", 4.2, 2.8),
            ("palm", -5.5, -3),
            ("well", 0, -2.5),
            ("cart", 4, -2.5),
            ("jars", -3, -2),
            ("palm", 6, -0.5),
        ),
        (
            ("farmhouse", -4, 3),
            ("barn", 5, 2.5),
            ("silo", 9.5, -2),
            ("tractor", 1, -3),
            ("haystack", -6, -4),
            ("haystack", -3.5, -4.5),
            ("cart", 5, -4),
            ("oak", -10, 4),
        ),
    )
    placed = [site.put_near(kind, site.at(centre, right, back), 2.5, gap=0.3) for kind, right, back in parts]
    size = site.local((15, 12), (21, 14))
    yard = site.plot(centre, size)
    site.wash.paint(site.palette.trodden, 0.8 * site.wash.inside(yard + site.local(0, 2), 1.3), cover=0.55)
    trail_to_road(site, site.at(centre, 0, -2))
    site.string("wall", site.outline(centre, size), missing=0.06)
    tread(site, [each for each in placed[:2] if each], 3)
    site.taken |= yard < -1


def ruins(site, points, radius=7):
    shape = site.blob(points, radius)
    site.wash.paint(site.palette.scree, 0.45 * site.wash.inside(shape, 2.5))
    for _ in range(site.local(round(radius / 2), 1)):
        site.put_near("ruin", points[0], radius, gap=1.2)
    site.string("wall", site.outline(points[0], (radius * 2, radius * 1.7)), missing=0.45)
    site.scatter("bush boulder pebbles pebbles tuft tuft", step(1, -1, shape), 0.16)


def landmark(site, points, kind):
    """Any one kind of scenery, at or near each point."""
    placed = [site.put_near(kind, point, 4, gap=0.2) for point in points]
    if not all(placed):
        raise SourceError(f"{site.layout.source.id}: no room for the {kind} at {points[placed.index(None)]}")
    tread(site, placed, 1.8)


def line(site, points, kind, missing=0.0):
    """A wall, fence, wire, rampart, breastwork or pipeline."""
    site.string(kind, np.array(points), missing)
