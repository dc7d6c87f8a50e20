"""The field tablet. These play at full volume, and very often, so they are short, round and quiet."""

from ..dsp import after, burst, curve, mix, ring, swept_noise, thump
from .recipe import effect


@effect("click", lufs=-35, folder="ui")
def click(rng):
    press = mix(ring((880, 1760, 2640), 0.011), 0.6 * thump(220, 0.012, drop=1.5), 0.3 * burst(rng, 1500, 5000, 0.002))
    return mix(press, after(0.04, 0.35 * ring((1320, 2640), 0.012)))


@effect("rollover", lufs=-38, folder="ui")
def rollover(_):
    return ring((1175, 2350), 0.016, attack=0.002)


@effect("scroll", lufs=-35, folder="ui")
def scroll(rng):
    seconds = 0.24
    slide = swept_noise(rng, curve(seconds, (0, 650), (seconds, 1700)), 800)
    stop = after(0.19, 0.2 * ring((660, 1320), 0.014))
    return mix(slide * curve(seconds, (0, 0), (0.09, 1), (seconds, 0)) ** 2, stop)
