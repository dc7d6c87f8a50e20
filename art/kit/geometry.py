"""Matrices and outlines. Angles are degrees; x points east (a unit's front), y north (its left) and z up."""
import numpy as np


def rotation(turn):
    """Turns about x, then y, then z. A single number is a turn about z."""
    angles = np.radians((0, 0, turn) if np.isscalar(turn) else turn)
    (cx, cy, cz), (sx, sy, sz) = np.cos(angles), np.sin(angles)
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_z @ about_y @ about_x


def placement(at=(0, 0, 0), turn=0, scale=1):
    matrix = np.identity(4)
    matrix[:3, :3] = rotation(turn) * np.broadcast_to(scale, 3)
    matrix[:3, 3] = at
    return matrix


def transform(matrix, points):
    return np.asarray(points, float) @ matrix[:3, :3].T + matrix[:3, 3]


def unit(vector):
    return np.asarray(vector, float) / np.linalg.norm(vector)


def basis(axis):
    """Three perpendicular unit vectors as rows, the last along the axis and the first level."""
    along = unit(axis)
    across = unit(np.cross((0, 0, 1), along)) if abs(along[2]) < 0.999 else np.array((1.0, 0, 0))
    return np.array([across, np.cross(along, across), along])


def circle(sides, squareness=2.0):
    """Points on the unit circle; a squareness above 2 swells it towards a rounded square."""
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    points = np.stack([np.cos(angles), np.sin(angles)], axis=1)
    return np.sign(points) * np.abs(points) ** (2 / squareness)


def symmetric(half):
    """Completes an outline of which only the half with positive second coordinate is given."""
    return [*half, *((a, -b) for a, b in reversed(half) if b)]
