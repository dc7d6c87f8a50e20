"""The vocabulary of shapes that models are written in."""
from contextlib import contextmanager
from dataclasses import dataclass, replace

import numpy as np

from kit.geometry import basis, circle, placement, transform
from kit.materials import Material

BEVEL = 0.025
SMOOTH_ANGLE = 40


@dataclass(frozen=True)
class Part:
    points: np.ndarray
    faces: list
    material: Material
    bevel: float
    smooth: float  # faces that meet at less than this angle are shaded as one curved surface


class Model:
    """A list of parts. Every shape takes `bevel` (0 for none) and `smooth` (an angle) as further keywords."""

    def __init__(self):
        self.parts = []
        self._matrix = np.identity(4)

    @contextmanager
    def at(self, at=(0, 0, 0), turn=0, scale=1):
        """Shapes made inside the block are scaled, turned and then moved. Blocks nest."""
        outer = self._matrix
        self._matrix = outer @ placement(at, turn, scale)
        yield
        self._matrix = outer

    def mirrored(self):
        """`for side in model.mirrored():` builds the loop's body on the left (1) and, reflected, on the right (-1)."""
        for side in (1, -1):
            with self.at(scale=(1, side, 1)):
                yield side

    def add(self, other, at=(0, 0, 0), turn=0, scale=1):
        matrix = self._matrix @ placement(at, turn, scale)
        shrink = abs(np.linalg.det(matrix)) ** (1 / 3)
        self.parts += [replace(p, points=transform(matrix, p.points), bevel=p.bevel * shrink) for p in other.parts]
        return self

    def repainted(self, paint):
        """A copy in which `paint(material)` takes the place of each material."""
        copy = Model()
        copy.parts = [replace(part, material=paint(part.material)) for part in self.parts]
        return copy

    def points(self):
        return np.concatenate([part.points for part in self.parts])

    def mesh(self, points, faces, material, bevel=0.0, smooth=SMOOTH_ANGLE):
        """Any surface, open or closed: faces are lists of indices into the points."""
        self.parts.append(Part(transform(self._matrix, points), faces, material, bevel, smooth))

    def sheet(self, corners, material):
        """One polygon without thickness: a leaf, a pane, a painted mark."""
        self.mesh(corners, [list(range(len(corners)))], material)

    def loft(self, rings, material, bevel=BEVEL, smooth=SMOOTH_ANGLE):
        """A closed skin over rings that have equally many points."""
        n = len(rings[0])
        last = n * (len(rings) - 1)
        faces = [[r + i, r + (i + 1) % n, r + n + (i + 1) % n, r + n + i] for r in range(0, last, n) for i in range(n)]
        faces += [list(range(n))[::-1], list(range(last, last + n))]
        self.mesh(np.concatenate(rings), faces, material, bevel, smooth)

    def box(self, at, size, material, turn=0, taper=(1, 1), lean=(0, 0), **finish):
        """A box centred on `at`, whose top is scaled by `taper` and slid by `lean`."""
        x, y, z = np.array(size) / 2
        base = np.array([(x, y), (-x, y), (-x, -y), (x, -y)])
        with self.at(at, turn):
            self.stack([(base, -z), (base * taper + lean, z)], material, **finish)

    def stack(self, levels, material, bevel=BEVEL, smooth=15):
        """A solid through level outlines, each given as (points in x and y, height)."""
        self.loft([[(x, y, z) for x, y in outline] for outline, z in levels], material, bevel, smooth)

    def slab(self, outline, bottom, top, material, taper=1, **finish):
        """An outline seen from above, raised; its top is scaled by `taper` about its middle."""
        outline = np.array(outline, float)
        middle = (outline.min(axis=0) + outline.max(axis=0)) / 2
        self.stack([(outline, bottom), (middle + (outline - middle) * taper, top)], material, **finish)

    def prism(self, profile, width, material, y=0, bevel=BEVEL, smooth=15):
        """A side view (points in x and z) given a width about `y`. A third number scales that point's width."""
        points = [(*point, 1)[:3] for point in profile]
        rings = [[(x, y + side * width * share / 2, z) for x, z, share in points] for side in (-1, 1)]
        self.loft(rings, material, bevel, smooth)

    def lathe(self, at, profile, material, axis=(0, 0, 1), sides=16, bevel=0.0, **finish):
        """A profile of (radius, distance along the axis) turned about the axis through `at`."""
        frame = basis(axis)
        ring = circle(sides) @ frame[:2]
        rings = [np.add(at, ring * max(radius, 1e-4) + frame[2] * along) for radius, along in profile]
        self.loft(rings, material, bevel, **finish)

    def tube(self, start, end, radius, material, end_radius=None, sides=12, **finish):
        axis = np.subtract(end, start)
        profile = [(radius, 0), (radius if end_radius is None else end_radius, np.linalg.norm(axis))]
        self.lathe(start, profile, material, axis, sides, **finish)

    def disc(self, at, radius, height, material, axis=(0, 0, 1), bevel=BEVEL, **finish):
        """A bevelled cylinder that stands on `at`."""
        self.lathe(at, [(radius, 0), (radius, height)], material, axis, bevel=bevel, **finish)

    def pipe(self, points, radius, material):
        """Thin tubes through a series of points: rails, cages, cables."""
        for start, end in zip(points, points[1:]):
            self.tube(start, end, radius, material, sides=6, smooth=70)

    def ball(self, at, radii, material, turn=0, squareness=2.0, sides=12, rough=0.0, seed=0, smooth=80):
        """An ellipsoid. Squareness 3 or 4 makes a sack or a cushion; `rough` (about 0.2) a rock or a bush."""
        meridian = circle(2 * (sides // 2 + 2), squareness)
        meridian = sorted(meridian[meridian[:, 0] > 1e-6], key=lambda point: point[1])
        rings = np.array([[(x * r, y * r, z) for x, y in circle(sides, squareness)] for r, z in meridian])
        rings *= 1 + rough * np.random.default_rng(seed).uniform(-1, 1, (*rings.shape[:2], 1))
        with self.at(at, turn, radii):
            self.loft(rings, material, 0.0, smooth)

    def fuselage(self, stations, material, squareness=2.0, y=0, sides=16):
        """A smooth body along x through stations of (x, height of the centre, half width, half height)."""
        ring = circle(sides, squareness)
        self.loft([[(x, y + a * w, z + b * h) for a, b in ring] for x, z, w, h in stations], material, 0.0, 60)
