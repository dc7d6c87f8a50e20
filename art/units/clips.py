"""Renders the units in every direction, as animations for the atlases."""
import math
from dataclasses import replace

import numpy as np

from kit import Model, Shot, sprites
from kit.projection import TILT
from pipeline.formats import Animation
from pipeline.sprite import Sprite
from units import practice_targets, roster
from units.aircraft import ah1z, ah6, airframe, su25
from units.people.arms import BORE

BODY_DIRECTIONS, TURRET_DIRECTIONS, FOOT_DIRECTIONS = 40, 72, 16
RUN_FRAMES, RUN_FPS = 10, 15
FIRE_FRAMES, FIRE_FPS = 3, 8
DIE_FRAMES, DIE_FPS = 7, 13
ROTOR_FRAMES, ROTOR_FPS = 5, 30

# From the battlefield's steep camera a man is a helmet and two shoulders, so men are seen from lower down.
FOOT_TILT = 50
SOLDIER_SIZE = 1.25
WEAPON_FATTENING = 1.6  # keeps a barrel wider than a pixel
FOOT_SHADOW, TURRET_SHADOW = 0.45, 0.45
AIRCRAFT_FLOOR = -30


def ground_clips(job):
    clips = {}
    for name, build in roster.BODIES.items():
        job.log(name)
        clips[name] = _turning(build(), BODY_DIRECTIONS)
    for name, (build, deck) in roster.TURRETS.items():
        job.log(name)
        clips[name] = _turning(build(), TURRET_DIRECTIONS, **({"floor": deck, "shadow": TURRET_SHADOW} if deck else {}))
    # The howitzer is drawn by its turret clip alone, but its view still asks for a body.
    clips["sau-body"] = Animation({0: clips["sau-turret"].directions[0]})
    for soldier, *names in roster.SOLDIERS.values():
        job.log(", ".join(names))
        clips.update(zip(names, _soldier_cycles(soldier)))
    for name, outline, size in (("male", practice_targets.MAN, 1), ("vehicle", practice_targets.VEHICLE, 1.8)):
        rocking = [practice_targets.target(outline, size, lean) for lean in (14, 10)]
        folding = [practice_targets.target(outline, size, lean) for lean in (25, 55, 88)]
        clips[f"target-{name}-run"] = _on_foot(rocking, FIRE_FPS)
        clips[f"target-{name}-die"] = _on_foot(folding, DIE_FPS)
    return clips


def aircraft_clips(job):
    job.log("aircraft")
    aloft = {"shadow": 0, "floor": AIRCRAFT_FLOOR}
    clips = {"su-25": _turning(su25.body(), BODY_DIRECTIONS, **aloft)}
    for name, helicopter in (("ah-6", ah6), ("ah-1z", ah1z)):
        clips[f"{name}-body"] = _turning(helicopter.body(), BODY_DIRECTIONS, **aloft)
        rotor = airframe.rotor(helicopter.BLADES, helicopter.ROTOR_RADIUS, helicopter.MAST)
        turns = np.arange(ROTOR_FRAMES) * 360 / helicopter.BLADES / ROTOR_FRAMES
        frames = _render([Shot(rotor, turn) for turn in turns], samples=96, **aloft)
        clips[f"{name}-rotor"] = Animation({0: frames}, ROTOR_FPS)
    return clips


def _soldier_cycles(soldier):
    matt = soldier.weapon.model.repainted(lambda material: material.but(metallic=0, roughness=0.9, edge=0.2))
    fat = Model().add(matt, (0, 0, BORE * (1 - WEAPON_FATTENING)), scale=(1, *[WEAPON_FATTENING] * 2))
    soldier = replace(soldier, weapon=replace(soldier.weapon, model=fat))
    cycles = (
        (soldier.running, np.arange(RUN_FRAMES) / RUN_FRAMES, RUN_FPS),
        (soldier.firing, np.arange(FIRE_FRAMES) / FIRE_FRAMES, FIRE_FPS),
        (soldier.dying, np.linspace(0, 1, DIE_FRAMES), DIE_FPS),
    )
    return [
        _on_foot([pose(phase) for phase in phases], fps, soldier.size * SOLDIER_SIZE) for pose, phases, fps in cycles
    ]


def _on_foot(poses, fps, size=1.0):
    headings = _headings(FOOT_DIRECTIONS)
    shots = [Shot(pose, _turn_seen_as(heading), scale=size) for heading in headings for pose in poses]
    frames = iter(_render(shots, tilt=FOOT_TILT, shadow=FOOT_SHADOW))
    return Animation({round(heading): [next(frames) for _ in poses] for heading in headings}, fps)


def _turn_seen_as(heading):
    """The turn that, from the lower camera, points the same way on the screen as the heading does on the map."""
    stretch = math.cos(math.radians(TILT)) / math.cos(math.radians(FOOT_TILT))
    return math.degrees(math.atan2(math.sin(math.radians(heading)) * stretch, math.cos(math.radians(heading))))


def _turning(model, directions, **options):
    headings = _headings(directions)
    frames = _render([Shot(model, heading) for heading in headings], **options)
    return Animation({round(heading): [frame] for heading, frame in zip(headings, frames)})


def _headings(count):
    return [step * 360 / count for step in range(count)]


def _render(shots, **options):
    return [Sprite(render.image, render.pivot) for render in sprites(shots, **options)]
