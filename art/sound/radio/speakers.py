"""The voices, and the radio sets through which they are heard."""

import io
from dataclasses import dataclass

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from pipeline.job import run

from ..dsp import RATE, Random, Signal, after, bandpass, burst, curve, drive, flutter, mix, noise, ring, samples
from ..dsp import trim, unit

KEY_SECONDS = 0.07


@dataclass(frozen=True)
class Speaker:
    """One of flite's voices. `pitch` scales the whole voice, and so makes another person of it.

    `cabin` is the band of the engine noise behind somebody who speaks from an aircraft.
    """

    voice: str
    pitch: float = 1
    pace: float = 1
    cabin: tuple[float, float] | None = None

    def say(self, text: str) -> Signal:
        stretch = f"duration_stretch={self.pitch / self.pace}"
        wave = run("flite", "-voice", self.voice, "--setf", stretch, "-t", text, "-o", "/dev/stdout")
        rate, speech = wavfile.read(io.BytesIO(wave))
        speech = unit(signal.resample(speech.astype(float), round(len(speech) * RATE / rate / self.pitch)))
        return trim(trim(speech[::-1], -42, fade=0.003)[::-1], -42, fade=0.01)

    def transmit(self, rng: Random, text: str) -> Signal:
        """The click of the key, the voice over hiss, and the squelch as the carrier drops."""
        speech = _dispersed(self.say(text))
        present = bandpass(speech, 200, 5500) + bandpass(speech, 1800, 4000)
        voice = after(KEY_SECONDS, drive(_levelled(unit(present)), 1.2))
        seconds = len(voice) / RATE + 0.04
        hiss = 0.01 * noise(rng, seconds, 500, 4000) * flutter(rng, seconds, 8, 0.4)
        if self.cabin:
            hiss += 0.025 * noise(rng, seconds, *self.cabin)
        carrier = hiss * curve(seconds, (0, 0), (0.01, 1), (seconds - 0.005, 1), (seconds, 0))
        key = 0.15 * mix(ring((1250, 2100), 0.006), burst(rng, 800, 3500, 0.008))
        squelch = after(seconds - 0.02, 0.2 * burst(rng, 900, 3800, 0.025, attack=0.004))
        return bandpass(mix(key, voice, carrier, squelch), 250, 6000, order=3)


def _dispersed(speech: Signal) -> Signal:
    """Turns the phases, as a transmitter does, which lowers the peaks of a voice without changing its sound."""
    for centre in (350, 500, 700, 1000, 1500, 2300):
        _, poles = signal.iirpeak(centre, centre / 260, fs=RATE)
        speech = signal.lfilter(poles[::-1], poles, speech)
    return speech


def _levelled(speech: Signal) -> Signal:
    """The set's gain control, which lifts weak syllables towards the strong ones."""
    level = np.sqrt(ndimage.gaussian_filter1d(speech**2, samples(0.012)))
    return speech / np.sqrt(level + 0.15 * level.max())


SERGEANT = Speaker("rms", pace=1.06)
CORPORAL = Speaker("awb", pace=0.95)
PRIVATE = Speaker("rms", pitch=1.08, pace=1.08)
SPOTTER = Speaker("slt", pitch=0.95, pace=0.95)

SQUAD = (SERGEANT, PRIVATE, CORPORAL, SPOTTER)
COMMAND = (Speaker("slt", pitch=0.98, pace=0.93),)
BATTERY = (Speaker("rms", pitch=0.93),)
JET = (Speaker("rms", pitch=1.04, pace=1.04, cabin=(900, 1500)),)
GUNSHIP = (Speaker("rms", pitch=0.97, pace=1.04, cabin=(200, 500)),)
