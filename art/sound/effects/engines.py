"""Engines and aircraft. Every rate is a whole number of beats in a loop, so that the loop joins."""

import numpy as np

from ..dsp import RATE, Random, Signal, after, burst, clock, colour, curve, drive, flutter, mix, noise, ring
from ..dsp import swept_noise, thump, tone, unit, wrap
from .recipe import effect

LOOP_SECONDS = 3


def wandering(rng: Random, rate: float, depth: float) -> Signal:
    """A frequency that drifts round `rate` and keeps it exactly on average."""
    drift = flutter(rng, LOOP_SECONDS, 1.2, depth)
    return rate * drift / drift.mean()


def beats(rng: Random, rate: float, drift: float, strike) -> Signal:
    """A loop of `strike(index)`, `rate` times a second."""
    turns = np.cumsum(wandering(rng, rate, drift)) / RATE
    times = np.searchsorted(turns, np.arange(round(rate * LOOP_SECONDS)) + 0.5) / RATE
    return unit(wrap(mix(*(after(time, strike(index)) for index, time in enumerate(times))), LOOP_SECONDS))


def pistons(rng: Random, rate: float, cylinders: int, exhaust: float, knock: float, drift: float = 0.05) -> Signal:
    """Cylinders of unequal strength that fire into a resonant exhaust; `knock` is the clatter of a diesel."""
    strengths = rng.uniform(0.55, 1, cylinders)
    pipe = ring((exhaust, exhaust * 2.3, exhaust * 3.9), 1.1 / exhaust)

    def firing(index: int) -> Signal:
        layers = mix(pipe, burst(rng, exhaust, exhaust * 6, 0.005), knock * burst(rng, 1000, 2800, 0.002))
        return layers * strengths[index % cylinders] * rng.uniform(0.85, 1)

    return unit(colour(beats(rng, rate, drift, firing), 40, 3500))


def whine(rng: Random, pitch: float) -> Signal:
    """Gears or a turbine."""
    return tone(wandering(rng, pitch, 0.015)) * flutter(rng, LOOP_SECONDS, 6, 0.6)


def gravel(rng: Random) -> Signal:
    return noise(rng, LOOP_SECONDS, 300, 2000) * flutter(rng, LOOP_SECONDS, 25, 0.7)


def rotor(rng: Random, rate: float, weight: float, turbine: float) -> Signal:
    def slap(_) -> Signal:
        return mix(thump(weight, 0.25 / rate), 1.2 * burst(rng, weight * 2, weight * 14, 0.2 / rate, attack=0.002))

    return beats(rng, rate, 0.005, slap) + 0.16 * noise(rng, LOOP_SECONDS, 200, 3000) + 0.02 * whine(rng, turbine)


def passing(loop: Signal, seconds: float) -> Signal:
    """The loop as it draws near, goes by with a drop in pitch, and leaves."""
    speed = 1 - 0.05 * np.tanh(clock(seconds) - seconds * 0.4)
    heard = np.interp(np.cumsum(speed), np.arange(len(loop)), loop, period=len(loop))
    return heard * curve(seconds, (0, 0), (seconds * 0.15, 0.7), (seconds * 0.4, 1), (seconds, 0))


@effect("atv-move", lufs=-20, loop=LOOP_SECONDS)
def quad(rng):
    return pistons(rng, 74, 2, exhaust=290, knock=0.25, drift=0.14) + 0.08 * gravel(rng)


@effect("jeep-move", lufs=-20, loop=LOOP_SECONDS)
def jeep(rng):
    return pistons(rng, 60, 4, exhaust=160, knock=0.15, drift=0.09) + 0.14 * gravel(rng) + 0.02 * whine(rng, 520)


@effect("truck-move", lufs=-19, loop=LOOP_SECONDS)
def truck(rng):
    return pistons(rng, 38, 6, exhaust=105, knock=0.7) + 0.1 * gravel(rng) + 0.025 * whine(rng, 390)


@effect("apc-move", lufs=-19, loop=LOOP_SECONDS)
def armoured_car(rng):
    return pistons(rng, 56, 8, exhaust=88, knock=0.3) + 0.12 * gravel(rng) + 0.04 * whine(rng, 760)


@effect("tank-move", lufs=-16, loop=LOOP_SECONDS)
def tank(rng):
    def track_link(_) -> Signal:
        pitch = rng.uniform(560, 760)
        return rng.uniform(0.4, 1) * mix(ring((pitch, pitch * 1.9, pitch * 3.1), 0.014), burst(rng, 400, 2500, 0.01))

    tracks = beats(rng, 11, 0.06, track_link) + 0.7 * beats(rng, 13, 0.06, track_link)
    return pistons(rng, 32, 12, exhaust=68, knock=0.35) + 0.3 * tracks + 0.3 * noise(rng, LOOP_SECONDS, 40, 200)


@effect("helicopter-ah6-fly", lufs=-14, loop=LOOP_SECONDS)
def scout_helicopter(rng):
    return rotor(rng, 32, weight=130, turbine=2900)


@effect("helicopter", lufs=-14)
def transport_helicopter(rng):
    return passing(rotor(rng, 22, weight=100, turbine=2400), 6)


@effect("helicopter-apache", lufs=-23)
def gunship(rng):
    return passing(rotor(rng, 14, weight=68, turbine=1900), 6)


@effect("su25", lufs=-11)
def jet(rng):
    seconds = 4.5
    doppler = 1 - 0.3 * np.tanh((clock(seconds) - 1.4) * 2.2)
    intake = 0.35 * swept_noise(rng, 2500 * doppler, 60) + swept_noise(rng, 1500 * doppler, 2400)
    exhaust = (swept_noise(rng, 520 * doppler, 900) + noise(rng, seconds, 50, 320)) * flutter(rng, seconds, 40, 0.5)
    approach = curve(seconds, (0, 0), (0.6, 0.35), (1.3, 1), (2.2, 0.25), (seconds, 0))
    departure = curve(seconds, (0, 0), (1, 0.25), (1.7, 1), (3, 0.45), (seconds, 0))
    return drive(intake, 3) * approach + drive(exhaust, 3) * departure
