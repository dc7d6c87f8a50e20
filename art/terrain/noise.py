"""Seamless noise, and the few operations that ground is painted with. Colours are arrays of encoded 0 to 1."""
import numpy as np
from scipy import fft, ndimage, spatial

from kit.projection import TO_SUN


def colour(text):
    return np.array([int(text[i : i + 2], 16) / 255 for i in (1, 3, 5)], np.float32)


def clouds(rng, shape, size, roughness=0.0, stretch=(1, 1)):
    """Tileable noise of deviation 1 with blobs about `size` pixels across; roughness adds ever finer detail."""
    frequency = np.hypot(fft.fftfreq(shape[0])[:, None] * stretch[1], fft.rfftfreq(shape[1]) * stretch[0]) * size
    gain = np.exp(-2 * frequency**2) + roughness * 0.12 / (0.4 + frequency) ** 1.8
    gain[0, 0] = 0
    field = fft.irfft2(fft.rfft2(rng.standard_normal(shape, np.float32)) * gain, shape)
    return (field / field.std()).astype(np.float32)


def cells(rng, side, count):
    """A tileable square of count x count paving stones: the distance from the nearest joint, and a tone for each."""
    centres = (np.indices((count, count)).reshape(2, -1).T + rng.uniform(0.15, 0.85, (count**2, 2))) * side / count
    distance, index = spatial.cKDTree(centres, boxsize=side).query(np.indices((side, side)).transpose(1, 2, 0), 2)
    return distance[..., 1] - distance[..., 0], rng.normal(size=count**2)[index[..., 0]]


def specks(rng, shape, density, radius):
    """A tileable relief, 0 to about 1, of scattered grains."""
    seeds = (rng.random(shape) < density) * rng.uniform(0.3, 1, shape)
    return ndimage.gaussian_filter(seeds, radius, mode="wrap") * 2 * np.pi * np.prod(np.broadcast_to(radius, 2))


def step(low, high, values):
    """Rises smoothly from 0 at `low` to 1 at `high`, which may be the smaller."""
    t = ((values - low) / (high - low)).clip(0, 1)
    return t * t * (3 - 2 * t)


def mix(below, above, amount):
    return below + (above - below) * np.asarray(amount)[..., None]


def sunlight(height, mode="wrap"):
    """How much brighter than level ground each pixel of a relief is; heights are in pixels."""
    down, right = (ndimage.correlate1d(height, (-0.5, 0, 0.5), axis, mode=mode) for axis in (0, 1))
    return (down * TO_SUN[1] - right * TO_SUN[0]) / TO_SUN[2]
