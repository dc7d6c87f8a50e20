"""Guns. Ours are tight and bright, the enemy's hollow and rattling; pitch and cadence tell the calibres apart."""

from ..dsp import Random, Signal, after, bandpass, burst, drive, mix, outdoors, ring, thump
from .recipe import effect


def report(rng: Random, pitch: float, bark: float, lifetime: float, crack: float) -> Signal:
    """One round: the bullet's crack, the muzzle's bark round a frequency, and a thump under both."""
    detune = rng.uniform(0.94, 1.06)
    layers = mix(
        crack * burst(rng, 1800, 7000, 0.004, attack=0.0001),
        1.2 * burst(rng, bark * detune / 2, bark * detune * 2, lifetime),
        0.7 * burst(rng, pitch, pitch * 4, lifetime * 1.6),
        0.55 * thump(pitch * detune, lifetime * 1.1),
    )
    return bandpass(drive(layers, 2.6), 35, 7500)


def clank(rng: Random, pitch: float, lifetime: float = 0.012) -> Signal:
    """A bolt, a belt link or a breech."""
    pitch *= rng.uniform(0.97, 1.03)
    return mix(0.6 * ring((pitch, pitch * 1.58, pitch * 2.37), lifetime), burst(rng, pitch, pitch * 3, lifetime / 2))


def automatic(rng: Random, rounds: int, per_minute: float, action: float, **voice) -> Signal:
    """A burst in which no two rounds are alike, with the action cycling between them."""
    interval = 60 / per_minute * rng.uniform(0.97, 1.03)

    def cycle(index: int) -> Signal:
        fired = mix(report(rng, **voice), after(interval * 0.45, 0.1 * clank(rng, action)))
        return after(index * interval + rng.uniform(0, 0.004), fired * (rng.uniform(0.72, 0.95) if index else 1))

    return mix(*map(cycle, range(rounds)))


def bolt(rng: Random, pitch: float) -> Signal:
    return 0.05 * mix(clank(rng, pitch), after(0.13, clank(rng, pitch * 0.75, 0.02)))


@effect("m16-multiple", lufs=-19, variants=4)
def rifle(rng):
    return outdoors(rng, automatic(rng, 3, 800, 2300, pitch=170, bark=1400, lifetime=0.016, crack=0.9), 0.8, 0.3, 4500)


@effect("m240-multiple", lufs=-18.5, variants=4)
def machine_gun(rng):
    return outdoors(rng, automatic(rng, 10, 700, 1900, pitch=120, bark=900, lifetime=0.017, crack=0.7), 0.8, 0.25)


@effect("m2-multiple", lufs=-18, variants=4)
def heavy_machine_gun(rng):
    return outdoors(rng, automatic(rng, 6, 470, 1100, pitch=80, bark=520, lifetime=0.03, crack=0.6), 1.0, 0.3)


@effect("ak-multiple", lufs=-18, variants=4)
def carbine(rng):
    rounds = rng.integers(3, 5)
    return outdoors(rng, automatic(rng, rounds, 590, 1400, pitch=200, bark=750, lifetime=0.02, crack=0.35), 0.8, 0.4)


@effect("rpk-multiple", lufs=-18, variants=3)
def light_machine_gun(rng):
    return outdoors(rng, automatic(rng, 7, 630, 1250, pitch=150, bark=580, lifetime=0.02, crack=0.3), 0.9, 0.4)


@effect("autocannon-multiple", lufs=-17.5, variants=2)
def autocannon(rng):
    return outdoors(rng, automatic(rng, 4, 290, 620, pitch=66, bark=360, lifetime=0.045, crack=0.5), 1.2, 0.35)


@effect("m40-shot", lufs=-20, variants=3)
def sniper_rifle(rng):
    shot = outdoors(rng, report(rng, pitch=130, bark=1700, lifetime=0.035, crack=1.5), 1.6, 0.5, 5500)
    return mix(shot, after(0.55, bolt(rng, 2100)))


@effect("m82-shot", lufs=-18.5, variants=3)
def heavy_sniper_rifle(rng):
    shot = mix(report(rng, pitch=70, bark=800, lifetime=0.06, crack=1.5), after(0.09, 0.16 * clank(rng, 950, 0.035)))
    return outdoors(rng, shot, 1.9, 0.5, 4000)


@effect("svd-shot", lufs=-20, variants=3)
def marksman_rifle(rng):
    shot = mix(report(rng, pitch=210, bark=1000, lifetime=0.026, crack=1.0), after(0.06, 0.15 * clank(rng, 1600)))
    return outdoors(rng, shot, 1.4, 0.7)


@effect("mortar-shot", lufs=-19, variants=2)
def mortar(rng):
    tube = rng.uniform(150, 170)
    cough = mix(thump(85, 0.05), 0.8 * ring((tube, tube * 3, tube * 5), 0.07), burst(rng, 250, 1400, 0.035))
    return outdoors(rng, mix(drive(cough, 1.6), 0.1 * clank(rng, 1150, 0.09)), 1.0, 0.3)


@effect("cannon-shot", lufs=-17, variants=2)
def cannon(rng):
    shot = mix(report(rng, pitch=68, bark=560, lifetime=0.09, crack=1.1), after(0.45, 0.06 * clank(rng, 760, 0.06)))
    return outdoors(rng, shot, 1.6, 0.45)


@effect("tank-shot", lufs=-17, variants=3)
def tank_gun(rng):
    shot = mix(report(rng, pitch=50, bark=380, lifetime=0.14, crack=1.4), after(0.6, 0.07 * clank(rng, 480, 0.08)))
    return outdoors(rng, shot, 2.0, 0.5)


@effect("howitzer-shot", lufs=-17, variants=2)
def howitzer(rng):
    shot = mix(report(rng, pitch=40, bark=230, lifetime=0.2, crack=0.7), 0.12 * burst(rng, 500, 1500, 0.3, 0.15))
    return outdoors(rng, shot, 2.6, 0.6, 1800)
