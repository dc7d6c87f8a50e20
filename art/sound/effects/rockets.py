"""Launches, and the tones of a missile's seeker."""

import numpy as np

from ..dsp import Random, Signal, after, burst, clock, curve, decay, drive, flutter, mix, noise, outdoors
from ..dsp import swept_noise, thump
from .recipe import effect


def motor(rng: Random, seconds: float, start: float, end: float, ignition: float) -> Signal:
    """A sputtering rocket motor that grows duller and fainter as it leaves."""
    pitch = curve(seconds, (0, start), (seconds / 3, (start + end) / 2), (seconds, end)) * rng.uniform(0.9, 1.1)
    roar = swept_noise(rng, pitch, end * 1.4) + 0.6 * noise(rng, seconds, 120, 700)
    return roar * flutter(rng, seconds, 70, 0.6) * decay(seconds, seconds / 3.5, ignition)


def beep(pitch: float, seconds: float) -> Signal:
    phase = 2 * np.pi * pitch * clock(seconds)
    envelope = curve(seconds, (0, 0), (0.008, 1), (seconds - 0.02, 0.8), (seconds, 0))
    return (np.sin(phase) + 0.15 * np.sin(2 * phase)) * envelope


@effect("rpg7-launch", lufs=-19, variants=3)
def shoulder_rocket(rng):
    backblast = drive(mix(burst(rng, 300, 3000, 0.035), 0.7 * thump(105, 0.04)), 2)
    return outdoors(rng, mix(backblast, after(0.03, 0.7 * motor(rng, 0.9, 2300, 900, 0.03))), 0.8, 0.25)


@effect("missile-launch", lufs=-19, variants=3)
def guided_missile(rng):
    ejection = mix(0.7 * thump(80, 0.05), 0.8 * burst(rng, 200, 1200, 0.04))
    return outdoors(rng, mix(ejection, after(0.14, motor(rng, 1.6, 1400, 480, 0.07))), 1.0, 0.25)


@effect("hydra70-launch", lufs=-15, variants=3)
def air_rocket(rng):
    return drive(mix(0.5 * burst(rng, 500, 4000, 0.012), motor(rng, 0.7, 3200, 1200, 0.012)), 1.6)


@effect("javelin-locking", lufs=-18)
def seeking(_):
    return mix(*(after(start, beep(880, 0.06)) for start in (0, 0.3, 0.56, 0.78, 0.97, 1.13, 1.27, 1.4)))


@effect("javelin-locked", lufs=-15)
def locked(_):
    return mix(beep(1175, 0.07), after(0.08, beep(1320, 0.24)))
