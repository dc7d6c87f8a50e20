"""How soldiers stand and move. Cycles take a phase from 0 to 1."""
import math
from dataclasses import fields

import numpy as np

from units.people.figure import Pose

READY = Pose(
    hips=(0, 0, 0.91),
    torso=(0, 3, -14),
    head=(0, 0, 14),
    feet=((0.12, 0.2, 0.1), (-0.1, -0.2, 0.1)),
    grip=(0.24, -0.13, 1.1),
    grip_turn=(0, 18, 42),
)
AIMING = Pose(
    hips=(-0.04, 0, 0.85),
    torso=(0, 12, -32),
    head=(6, -6, 30),
    feet=((0.28, 0.17, 0.1), (-0.32, -0.18, 0.1)),
    grip=(0.3, -0.12, 1.29),
)
FROM_THE_HIP = AIMING.but(torso=(0, 2, -25), head=(0, 0, 25), grip=(0.17, -0.2, 1.0), grip_turn=(0, 0, 4))
KNEELING = AIMING.but(
    hips=(-0.12, 0, 0.5),
    feet=((0.34, 0.15, 0.1), (-0.48, -0.16, 0.17)),
    toes_down=(0, 65),
    knees_towards=(1, 0, 0.05),
    grip=(0.22, -0.12, 0.94),
)
SEATED = Pose(
    hips=(0, 0, 0.45),
    torso=(0, 4, 0),
    feet=((0.42, 0.17, 0.1), (0.42, -0.17, 0.1)),
    knees_towards=(0.6, 0, 1),
    grip=(0.28, -0.08, 0.68),
    grip_turn=(0, -50, 25),
)

_HIT = AIMING.but(
    hips=(-0.12, 0, 0.86),
    torso=(0, -22, -10),
    head=(0, -25, 0),
    grip=(0.35, -0.3, 1.25),
    grip_turn=(0, -35, -20),
    hands=((0.2, 0.5, 1.45), (0.2, -0.45, 1.35)),
)
_BUCKLING = _HIT.but(
    hips=(-0.15, 0, 0.45),
    torso=(8, -42, 10),
    feet=((0.4, 0.2, 0.14), (0.1, -0.2, 0.1)),
    toes_down=(-30, 0),
    knees_towards=(0.6, 0, 1),
    grip=(0.3, -0.55, 0.6),
    grip_turn=(40, -15, -40),
    hands=((-0.2, 0.6, 1.05), (-0.1, -0.6, 0.9)),
)
_FALLEN = _BUCKLING.but(
    hips=(-0.1, 0, 0.17),
    torso=(0, -86, 8),
    head=(0, 5, 35),
    feet=((0.7, 0.3, 0.1), (0.5, -0.22, 0.1)),
    toes_down=(-70, -50),
    grip=(0.15, -0.65, 0.05),
    grip_turn=(90, 0, -35),
    hands=((-0.85, 0.55, 0.08), (-0.35, -0.7, 0.08)),
)


def blend(first, second, share):
    mixed = {
        field.name: tuple(np.add(np.multiply(a, 1 - share), np.multiply(getattr(second, field.name), share)))
        for field in fields(Pose)
        if (a := getattr(first, field.name)) is not None
    }
    return Pose(**mixed)


def running(phase):
    angle = phase * math.tau
    swings = (angle, angle + math.pi)
    feet = [
        (0.42 * math.cos(a) - 0.06, side * 0.13, 0.1 + 0.3 * max(0, -math.sin(a + 0.5)))
        for side, a in zip((1, -1), swings)
    ]
    bounce, sway = 0.04 * math.cos(2 * angle + 0.8), math.cos(angle)
    return Pose(
        hips=(0, 0, 0.91 + bounce),
        torso=(0, 11, -12 - 9 * sway),
        head=(0, -9, 12 + 9 * sway),
        feet=tuple(feet),
        toes_down=tuple(25 - 40 * math.cos(a) for a in swings),
        grip=(0.32, -0.14, 1.14 + bounce),
        grip_turn=(0, -8, 24 - 9 * sway),
    )


def recoiling(pose, phase):
    """The pose, shaken by a shot at phase 0."""
    kick = (1 - phase) ** 2
    return pose.but(
        torso=np.add(pose.torso, (0, -5 * kick, 0)),
        grip=np.add(pose.grip, (-0.06 * kick, 0, 0.01 * kick)),
        grip_turn=np.add(pose.grip_turn, (0, -4 * kick, 0)),
    )


def falling(phase):
    if phase < 0.5:
        return blend(_HIT, _BUCKLING, (phase * 2) ** 1.5)
    return blend(_BUCKLING, _FALLEN, math.sin((phase - 0.5) * math.pi))
