"""Yards, oil and power."""
import numpy as np

from levels import land
from levels.layout import resampled
from levels.places.settlements import tread
from terrain.noise import step

SLAB = 3.6
OIL_STAIN = "#54463a"


def pave(site, shape, colour="#b0a892"):
    """Concrete slabs, blown over at their edge."""
    wash = site.wash
    amount = wash.inside(shape, 0.35) * (1 - 0.4 * step(0.5, 1.6, wash.noise(5, 2)))
    slabs = land.POINTS @ np.array([site.at((0, 0), 1, 0), site.at((0, 0), 0, 1)]).T / SLAB
    tones = site.rng.normal(0, 0.022, (64, 64))[tuple(np.floor(slabs).astype(int).transpose(2, 0, 1))]
    wash.paint(site.palette.trodden, 0.6 * wash.inside(shape - 1.2, 1.2))
    wash.paint(colour, amount, cover=0.75)
    wash.lighten(amount * (tones - 0.1 * step(0.45, 0.5, abs(slabs % 1 - 0.5).max(axis=-1))))


def _yard(site, centre, size, fixtures, clutter):
    shape = np.maximum(site.plot(centre, size), site.road_half_width - site.road_distance)
    pave(site, shape)
    for kind, right, back in fixtures:
        site.put_near(kind, site.at(centre, right * size[0] / 2, back * size[1] / 2), 2.5, gap=0.4)
    site.string("wire", site.outline(centre, size))
    site.scatter(clutter, shape < -1.2, 0.07, gap=0.45)
    site.taken |= shape < 0


def depot(site, points, size=(20, 14)):
    _yard(
        site,
        points[0],
        size,
        [
            ("warehouse", -0.4, 0.4),
            ("hangar", 0.6, 0.35),
            ("container", -0.6, -0.4),
            ("container", -0.55, -0.72),
            ("container", 0.55, -0.6),
        ],
        "crates crates barrels",
    )


def tank_farm(site, points, size=(22, 16)):
    _yard(
        site,
        points[0],
        size,
        [
            ("oil-tank", -0.6, 0.45),
            ("oil-tank", 0.05, 0.45),
            ("refinery", 0.55, -0.45),
            ("oil-tank", 0.68, 0.5),
            ("oil-tank", -0.55, -0.45),
        ],
        "barrels",
    )


def oilfield(site, points):
    """A pump at each point, and a pipeline that links them."""
    pumps = [each for point in points if (each := site.put_near("pumpjack", point, gap=0.5))]
    distance = tread(site, pumps, 4.4, site.palette.scree)
    site.wash.paint(OIL_STAIN, 0.5 * site.wash.inside(distance - 2.2 + 1.1 * site.wash.noise(2.5), 0.8))
    for pump in pumps:
        site.put_near("barrels", pump.position + (2, -3), gap=0.2)
    site.string("pipeline", [site.at(pump.position, 0, 2) for pump in pumps])


def airfield(site, points, length=40):
    centre = points[0]
    strip = site.plot(centre, (length, 7.5))
    pave(site, strip, "#94908a")
    dashes = [site.plot(site.at(centre, right, 0), (2, 0.35)) for right in np.arange(6, length - 5, 4) - length / 2]
    keys = [
        site.plot(site.at(centre, end * (length / 2 - 2.2), back), (2.6, 0.5))
        for end in (-1, 1)
        for back in np.linspace(-2.6, 2.6, 6)
    ]
    site.wash.paint("#ebe6d4", 0.8 * step(0.1, -0.1, np.min(dashes + keys, axis=0)))
    site.put_near("aeroplane", site.at(centre, -length * 0.2, 0))
    site.taken |= strip < 1.5
    site.keep_in_view(strip < -0.5)
    tread(
        site,
        [
            each
            for kind, right in (("hangar", -7), ("hangar", 0), ("mast", 5), ("guard-hut", 8), ("barrels", -11))
            if (each := site.put_near(kind, site.at(centre, right, 7.5), gap=0.4))
        ],
    )


def poles(site, points, kind="pole"):
    """A row of telegraph poles, or of pylons."""
    for point in resampled(points, 7 if kind == "pole" else 17):
        site.put_near(kind, point, 1.5)
