"""Impacts. Those that the game starts ahead of time open with the sound of the shot coming in."""

from ..dsp import Random, Signal, after, bandpass, burst, curve, decay, drive, flutter, mix, noise, outdoors
from ..dsp import ring, swept_noise, thump
from .recipe import effect

MORTAR_LEAD = 1.0
SHELL_LEAD = 0.29
MISSILE_LEAD = 0.85


def blast(rng: Random, size: float, crack: float = 1) -> Signal:
    """The shock, the fireball and the ground's rumble. `size` is 1 for a mortar bomb."""
    size *= rng.uniform(0.9, 1.1)
    seconds = 1.7 * size
    layers = mix(
        crack * burst(rng, 900, 6000, 0.012, attack=0.0002),
        0.9 * burst(rng, 200, 1800 / size**0.5, 0.08 * size),
        0.8 * thump(52 / size**0.4, 0.11 * size, drop=3),
        noise(rng, seconds, 45, 420) * decay(seconds, 0.3 * size, 0.004) * flutter(rng, seconds, 28, 0.9),
    )
    return bandpass(drive(layers, 2.8), 28, 7000)


def debris(rng: Random, seconds: float, count: int, pitch: float) -> Signal:
    """Earth and stones that come down again, fewer and fainter as time passes."""

    def piece(share: float) -> Signal:
        band = pitch * 2 ** rng.uniform(-1, 1)
        strength = 0.14 * rng.uniform(0.3, 1) * (1 - share)
        return after(0.12 + share * seconds, strength * burst(rng, band, band * 2, rng.uniform(0.004, 0.014)))

    return mix(*map(piece, rng.beta(1.3, 2.5, count)))


def incoming(rng: Random, seconds: float, start: float, end: float, width: float) -> Signal:
    """A falling note that draws near: a whistle when narrow, a rush when wide."""
    pitch = curve(seconds, (0, start), (seconds * 0.6, start * 0.6 + end * 0.4), (seconds, end))
    air = swept_noise(rng, pitch * rng.uniform(0.94, 1.06), width) + 0.35 * noise(rng, seconds, 600, 2600, order=3)
    return air * curve(seconds, (0, 0), (seconds * 0.5, 0.35), (seconds - 0.02, 1), (seconds, 0))


@effect("hit40-explosion", lufs=-23, variants=4)
def rocket_hit(rng):
    plate = rng.uniform(380, 520)
    armour = 0.16 * ring((plate, plate * 1.73, plate * 2.9, plate * 4.4), 0.07)
    return outdoors(rng, mix(blast(rng, 0.55), armour, debris(rng, 0.5, 14, 2000)), 1.1, 0.3)


@effect("hydra70-explosion", lufs=-18.5, variants=4)
def air_rocket_hit(rng):
    return outdoors(rng, mix(blast(rng, 0.7, crack=1.5), debris(rng, 0.7, 24, 1300)), 1.3, 0.35)


@effect("tank-shell-concrete", lufs=-22, variants=3)
def shell_on_concrete(rng):
    rubble = mix(1.8 * debris(rng, 0.9, 70, 1100), 0.12 * burst(rng, 1200, 4500, 0.2, attack=0.03))
    return outdoors(rng, mix(blast(rng, 0.45, crack=2), rubble), 1.0, 0.25)


@effect("cbu100explosion", lufs=-16, variants=2)
def cluster(rng):
    bomblets = [after(0.1 * n + rng.uniform(0, 0.07), blast(rng, 0.35) * rng.uniform(0.4, 0.7)) for n in range(1, 8)]
    return outdoors(rng, mix(blast(rng, 0.9), *bomblets, debris(rng, 1.4, 40, 1500)), 1.6, 0.35)


@effect("mortar-explosion", lufs=-18.5, variants=3, bang=MORTAR_LEAD)
def mortar_bomb(rng):
    bang = outdoors(rng, mix(blast(rng, 1), debris(rng, 1.0, 40, 1200)), 1.5, 0.35)
    return mix(0.14 * incoming(rng, MORTAR_LEAD, 2000, 1050, 25), after(MORTAR_LEAD, bang))


@effect("xm982-explosion", lufs=-19.5, variants=3, bang=SHELL_LEAD)
def artillery_shell(rng):
    bang = outdoors(rng, mix(blast(rng, 1.4), debris(rng, 1.4, 60, 1000)), 2.0, 0.4, 2200)
    return mix(0.25 * incoming(rng, SHELL_LEAD, 1700, 650, 260), after(SHELL_LEAD, bang))


@effect("amg-65-explosion", lufs=-15, variants=2, bang=MISSILE_LEAD)
def heavy_missile(rng):
    bang = mix(blast(rng, 1.9, crack=1.5), after(0.19, 0.45 * blast(rng, 1)), debris(rng, 1.9, 90, 1100))
    return mix(0.25 * incoming(rng, MISSILE_LEAD, 2400, 900, 700), after(MISSILE_LEAD, outdoors(rng, bang, 2.4, 0.45)))
