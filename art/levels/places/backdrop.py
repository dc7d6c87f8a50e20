"""What every map has before and after its places are built."""
import numpy as np
from scipy import ndimage

from levels import land, screen
from terrain.catalogue import Layer
from terrain.noise import step

WIDEST_BLANK = 6.8  # world units from anything


def shape_land(site):
    """Rolling ground, which levels out along the roads."""
    wash, palette = site.wash, site.palette
    away = step(site.road_half_width, site.road_half_width + 7, site.road_distance)
    swell = wash.noise(26, 0.12)
    wash.height += (0.55 * swell + 0.1 * wash.noise(9, 0.3)) * away + 0.03 * wash.noise(2.5, 0.5)
    wash.paint(palette.rise, 0.75 * step(0, 1.8, swell + 0.3 * wash.noise(4, 2)))
    wash.paint(palette.hollow, 0.7 * step(0, -1.8, swell + 0.3 * wash.noise(4, 2)))
    if cast := site.layout.source.ground_cast:
        wash.paint(cast, (0.5 + 0.14 * wash.noise(11, 3)).clip(0, 1))
    verge = site.road_distance - site.road_half_width - 1.2 + 0.8 * wash.noise(6, 1)
    wash.paint(palette.trodden, site.local(0.6, 0.5) * wash.inside(verge, 1.4))


def wear_roads(site):
    marks = {
        "road": site.local("drift drift stain stain cracks", "drift drift stain stain stain"),
        "road2": "drift drift stain cracks cracks",
        "road3": "drift stain stain",
    }[site.layout.source.road_style]
    open_road = site.road_distance < site.road_half_width - 0.6
    open_road &= (
        land.distance_to(*([each.position] for each in site.placed if each.picture.kind in ("apron", "bridge"))) > 7
    )
    for spot in site.spots(open_road, 0.075):
        site.put(site.choose(marks), spot, force=True)


def fill_gaps(site):
    """Wherever the places have left a wide blank, a few trees or rocks give the eye something to rest on."""
    on_map = (np.abs(land.POINTS) < screen.HALF_MAP - 3).all(axis=-1)
    occupied = site.taken | (site.road_distance < site.road_half_width + 1.5)
    room = land.distance_from(occupied) * on_map
    while room.max() > WIDEST_BLANK:
        centre = land.POINTS[np.unravel_index(room.argmax(), land.SHAPE)]
        distance = land.distance_around(centre)
        kinds = site.choose(site.local("acacia+boulder crag+boulder", "oak+oak+bush oak+maple pine+pine+pine+boulder"))
        for kind in kinds.split("+"):
            site.put_near(kind, centre + site.rng.normal(0, 1, 2), 2.5, gap=0.4)
        site.wash.paint(site.palette.undergrowth, 0.3 * site.wash.inside(distance - 3, 2))
        site.scatter("bush tuft tuft pebbles", step(4.5, 2, distance), 0.2)
        room = np.minimum(room, distance - 12)


def cover_ground(site):
    """Tufts and stones gather at the foot of things and in drifts; the edges of the map fall into shade."""
    wash = site.wash
    standing = np.zeros(land.SHAPE, bool)
    for placed in site.placed:
        standing[land.texel(placed.position)] |= placed.picture.layer is not Layer.FLAT
    sheltered = step(4.5, 1, land.distance_from(standing))
    roadside = step(2.2, 0.5, site.road_distance - site.road_half_width) * step(0, 1, wash.noise(7))
    drifts = step(0.9, 1.6, wash.noise(9, 1))
    wash.paint(site.local(site.palette.undergrowth, site.palette.hollow), 0.22 * drifts * ~site.taken)
    site.scatter("bush", np.maximum(drifts, 0.2 * sheltered), 0.012, gap=0.2)
    site.scatter("tuft", 0.012 + np.maximum(0.35 * sheltered, np.maximum(drifts, roadside)), 0.14)
    site.scatter("pebbles", np.maximum(roadside, step(1, 1.6, wash.noise(8))), site.local(0.09, 0.03))
    if not site.dry:
        site.scatter("flowers", step(1, 1.6, wash.noise(8)), 0.2)
    wash.lighten(-(ndimage.gaussian_filter(standing.astype(np.float32), 7) * 26).clip(0, 0.13))
    wash.lighten(0.035 - 0.12 * step(0.6, 1.4, np.linalg.norm(land.POINTS / screen.HALF_MAP, axis=-1)))
