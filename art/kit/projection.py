"""The battlefield's camera and sun."""
import math

import numpy as np

PIXELS_PER_POINT = 2.56
PIXELS_PER_UNIT = 7.77781501209842 * PIXELS_PER_POINT
TILT = 35  # degrees from the vertical
TO_SUN = (-0.557, -0.321, 0.766)  # in the west-south-west, so shadows fall to the right and a little up


def project(points, tilt=TILT):
    """World points as offsets on the screen, right and down, still in world units."""
    x, y, z = np.asarray(points, float).T
    return np.stack([x, -y * math.cos(math.radians(tilt)) - z * math.sin(math.radians(tilt))], axis=-1)


def shadow_of(points, floor=0.0):
    """Where the sun throws each point onto the level plane at that height."""
    return points - np.outer(np.maximum(points[:, 2] - floor, 0) / TO_SUN[2], TO_SUN)
