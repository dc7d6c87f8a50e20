"""A soldier's body, built afresh for every pose."""
from dataclasses import dataclass, replace
from typing import Callable

import numpy as np

from kit import Material, Model
from kit.geometry import basis, placement, transform, unit
from units.paint import SKIN, cloth

THIGH, UPPER_ARM = 0.43, 0.3  # shin and forearm are as long
BOOT = cloth("#2a2420").but(roughness=0.6, bump=0.1)
STRAP = cloth("#24231f")


@dataclass(frozen=True)
class Outfit:
    """`headgear` and each of `gear` are functions of (model, outfit), called in the frame of the head or the torso."""

    jacket: Material
    trousers: Material
    webbing: Material
    headgear: Callable
    gear: tuple = ()
    shoulders: Material | None = None
    gloves: Material = STRAP
    skin: Material = SKIN
    bulk: float = 1.0

    def but(self, **changes):
        return replace(self, **changes)


@dataclass(frozen=True)
class Held:
    """Something carried, with its origin in the right hand and the left hand at `support`."""

    model: Model
    support: tuple = (0.3, 0, 0.03)


@dataclass(frozen=True)
class Pose:
    """Places are in the figure's frame and pairs are (left, right). Without `hands`, they follow what is held."""

    hips: tuple = (0, 0, 0.88)
    torso: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)  # against the torso
    feet: tuple = ((0, 0.16, 0.1), (0, -0.16, 0.1))
    toes_down: tuple = (0, 0)
    knees_towards: tuple = (1, 0, 0.3)
    grip: tuple = (0.3, -0.1, 1.1)
    grip_turn: tuple = (0, 0, 0)
    hands: tuple | None = None

    def but(self, **changes):
        return replace(self, **changes)


def figure(outfit, pose, held=None):
    m = Model()
    chest = placement(pose.hips, pose.torso)
    hands = pose.hands or transform(placement(pose.grip, pose.grip_turn), [held.support, (0, 0, 0)])
    with m.at(pose.hips, pose.torso):
        _torso(m, outfit)
        with m.at((0.02, 0, 0.73), pose.head):
            _head(m, outfit)
    for side, foot, toes, hand in zip((1, -1), pose.feet, pose.toes_down, hands):
        hip, shoulder = transform(chest, [(0, side * 0.11, -0.03), (0, side * 0.24 * outfit.bulk, 0.48)])
        _leg(m, outfit, hip, foot, toes, np.add(pose.knees_towards, (0, side * 0.2, 0)))
        _arm(m, outfit, shoulder, hand, chest[:3, :3] @ (-0.3, side * 0.7, -1))
    return m.add(held.model, pose.grip, pose.grip_turn) if held else m


def _reach(root, goal, length, bend):
    """The middle joint and the end of a limb of two equal bones that reaches for the goal."""
    along = unit(np.subtract(goal, root))
    span = min(np.linalg.norm(np.subtract(goal, root)), length * 2.2)
    outward = unit(bend - along * np.dot(bend, along))
    return root + along * span / 2 + outward * np.sqrt(max(length**2 - span**2 / 4, 0)), root + along * span


def _sleeve(m, start, end, radii, material):
    """A length of loose cloth, gathered into folds towards its end."""
    length = np.linalg.norm(end - start)
    folds = [(0, 0.96), (0.25, 1.07), (0.5, 1.02), (0.62, 1.08), (0.7, 0.97), (0.8, 1.09), (0.88, 0.98), (1, 1)]
    profile = [(np.interp(share, (0, 1), radii) * swell, share * length) for share, swell in folds]
    m.ball(start, radii[0], material)
    m.lathe(start, profile, material, end - start, sides=12, smooth=80)


def _leg(m, outfit, hip, foot, toes_down, bend):
    knee, ankle = _reach(hip, foot, THIGH, bend)
    cuff = ankle + (knee - ankle) * 0.25
    _sleeve(m, hip, knee, np.multiply((0.125, 0.1), outfit.bulk), outfit.trousers)
    _sleeve(m, knee, cuff, np.multiply((0.1, 0.082), outfit.bulk), outfit.trousers)
    m.ball(
        knee + unit(knee - (hip + ankle) / 2 + bend * 0.05) * 0.055, 0.075 * outfit.bulk, outfit.webbing, squareness=2.6
    )
    m.tube(cuff, ankle, 0.07, BOOT)
    with m.at(ankle, (0, toes_down, 0)):
        m.ball((0.06, 0, -0.03), (0.15, 0.072, 0.065), BOOT, squareness=2.8)
        m.box((0.06, 0, -0.085), (0.29, 0.135, 0.03), STRAP, bevel=0.01)


def _arm(m, outfit, shoulder, goal, bend):
    elbow, hand = _reach(shoulder, goal, UPPER_ARM, bend)
    wrist = hand + unit(elbow - hand) * 0.06
    _sleeve(m, shoulder, elbow, np.multiply((0.095, 0.076), outfit.bulk), outfit.jacket)
    _sleeve(m, elbow, wrist, np.multiply((0.076, 0.056), outfit.bulk), outfit.jacket)
    m.ball(hand, (0.062, 0.05, 0.052), outfit.gloves, squareness=2.6)
    across, up, along = basis(hand - elbow)
    for finger in np.linspace(-0.033, 0.033, 4):
        m.ball(hand + along * 0.04 + up * finger + across * 0.012, (0.028, 0.028, 0.016), outfit.gloves, sides=6)
    if outfit.shoulders:
        plate = [(0.02, -0.125), (0.085, -0.095), (0.125, -0.02), (0.13, 0.08)]
        m.lathe(
            shoulder, np.multiply(plate, outfit.bulk), outfit.shoulders, elbow - shoulder + (0, 0, -0.25), smooth=60
        )


def _torso(m, outfit):
    with m.at(scale=(outfit.bulk, outfit.bulk, 1)):
        m.ball((0, 0, 0), (0.15, 0.2, 0.14), outfit.trousers, squareness=2.5)
        m.ball((0, 0, 0.2), (0.14, 0.19, 0.2), outfit.jacket, squareness=2.6)
        m.ball((0, 0, 0.39), (0.155, 0.23, 0.2), outfit.jacket, squareness=2.6)
        m.ball((0, 0, 0.08), (0.155, 0.205, 0.035), STRAP, squareness=2.8)
        m.tube((0, 0, 0.52), (0.01, 0, 0.67), 0.065, outfit.skin)
        m.lathe((0, 0, 0.54), [(0.125, 0), (0.11, 0.05), (0.09, 0.08)], outfit.jacket)
        for gear in outfit.gear:
            gear(m, outfit)


def _head(m, outfit):
    m.ball((0, 0, 0.02), (0.125, 0.108, 0.13), outfit.skin, sides=16)
    m.ball((0.035, 0, -0.05), (0.09, 0.085, 0.08), outfit.skin, squareness=2.4)
    m.ball((0.123, 0, -0.012), (0.022, 0.02, 0.036), outfit.skin, (0, -20, 0), sides=8)
    m.box((0.122, 0, -0.066), (0.008, 0.05, 0.007), BOOT, bevel=0)
    for _ in m.mirrored():
        m.ball((0, 0.108, 0), (0.022, 0.012, 0.034), outfit.skin, sides=8)
        m.ball((0.11, 0.045, 0.022), (0.011, 0.016, 0.01), STRAP, sides=6)
        m.box((0.112, 0.046, 0.046), (0.014, 0.05, 0.011), BOOT, (10, 0, 22), bevel=0)
    outfit.headgear(m, outfit)
