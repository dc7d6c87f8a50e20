"""What every map has before and after its places are built."""
import numpy as np
from scipy import ndimage

from levels import land, screen
from terrain.catalogue import Layer
from terrain.noise import step


def shape_land(site):
    """Rolling ground with low ledges, which levels out along the roads."""
    wash, palette = site.wash, site.palette
    away = step(site.road_half_width, site.road_half_width + 7, site.road_distance)
    swell = wash.noise(26, 0.12)
    contours = swell + 0.16 * wash.noise(5, 0.6)
    ledges = sum(step(level - 0.11, level + 0.11, contours) for level in (-0.9, 0.1, 1))
    wash.height += (0.75 * swell + site.local(0.3, 0.2) * ledges) * away + 0.035 * wash.noise(3, 0.5)
    wash.paint(palette.rise, 0.75 * step(0, 1.8, swell + 0.3 * wash.noise(4, 2)))
    wash.paint(palette.hollow, 0.7 * step(0, -1.8, swell + 0.3 * wash.noise(4, 2)))
    verge = site.road_distance - site.road_half_width - 1.2 + 0.8 * wash.noise(6, 1)
    wash.paint(palette.trodden, site.local(0.6, 0.5) * wash.inside(verge, 1.4))


def cover_ground(site):
    """Tufts and stones gather at the foot of things and in drifts; the edges of the map fall into shade."""
    wash = site.wash
    standing = np.zeros(land.SHAPE, bool)
    for placed in site.placed:
        standing[land.texel(placed.position)] |= placed.picture.layer is not Layer.FLAT
    sheltered = step(4.5, 1, land.distance_from(standing))
    roadside = step(2.2, 0.5, site.road_distance - site.road_half_width) * step(0, 1, wash.noise(7))
    drifts = step(0.7, 1.5, wash.noise(9, 1))
    wash.paint(site.local(site.palette.undergrowth, site.palette.hollow), 0.22 * drifts * ~site.taken)
    site.scatter("bush", np.maximum(drifts, 0.4 * sheltered), 0.02, gap=0.2)
    site.scatter("tuft", 0.03 + np.maximum(0.5 * sheltered, np.maximum(drifts, roadside)), 0.14)
    site.scatter("pebbles", np.maximum(roadside, step(1, 1.6, wash.noise(8))), site.local(0.09, 0.03))
    if not site.dry:
        site.scatter("flowers", step(1, 1.6, wash.noise(8)), 0.2)
    wash.lighten(-(ndimage.gaussian_filter(standing.astype(np.float32), 7) * 26).clip(0, 0.13))
    wash.lighten(-0.11 * step(0.6, 1.4, np.linalg.norm(land.POINTS / screen.HALF_MAP, axis=-1)))
