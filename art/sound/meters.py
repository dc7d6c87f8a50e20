"""Meters. Loudness follows ITU-R BS.1770, in LUFS; a mono signal counts as one channel."""

import numpy as np
from scipy import signal

from .dsp import RATE, Signal, bandpass, samples

# The head's shelf and the low cut of the K-weighting, for 44.1 kHz.
K_WEIGHTING = np.array(
    [[1.53084123, -2.65097999, 1.16907908, 1, -1.66365511, 0.71259543], [1, -2, 1, 1, -1.98916967, 0.98919904]]
)
BLOCK_SECONDS = 0.4
HOP_SECONDS = 0.1


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def peak(sound: Signal) -> float:
    return decibels(np.abs(sound).max())


def _block_powers(sound: Signal) -> np.ndarray:
    block = samples(BLOCK_SECONDS)
    power = (signal.sosfilt(K_WEIGHTING, sound.reshape(len(sound), -1), axis=0) ** 2).sum(axis=1)
    energy = np.cumsum(np.pad(power, (1, max(block - len(power), 0))))
    return (energy[block:] - energy[:-block])[:: samples(HOP_SECONDS)] / block


def _lufs(power):
    return decibels(np.sqrt(power)) - 0.691


def momentary(sound: Signal) -> np.ndarray:
    """The loudness at every `HOP_SECONDS`."""
    return _lufs(_block_powers(sound))


def loudest(sound: Signal) -> float:
    """The loudness of the loudest moment, by which short effects compare."""
    return momentary(sound).max()


def loudness(sound: Signal) -> float:
    """The loudness of the whole, without its pauses."""
    powers = _block_powers(sound)
    powers = powers[_lufs(powers) > -70]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def join_click(loop: Signal) -> float:
    """The sharpest kink at a loop's join, as a share of the sharpest in the 100 ms round it. A click is above 1."""
    reach = samples(0.05)
    kinks = np.abs(np.diff(np.concatenate([loop[-reach - 1 :], loop[: reach + 1]]), 2, axis=0))
    at_join = slice(reach - 2, reach + 2)
    return kinks[at_join].max() / np.delete(kinks, at_join, axis=0).max()


def join_dip(loop: Signal) -> float:
    """The quietest 10 ms at a loop's join against the 200 ms before it, in decibels. A gap is far below 0."""
    step = samples(0.01)
    blocks = np.split(np.concatenate([loop[-2 * step :], loop[: 2 * step]]), 4)
    return decibels(min(block.std() for block in blocks) / loop[-20 * step :].std())


def bang_time(sound: Signal) -> float:
    """When the bass first reaches a quarter of its peak, in seconds."""
    bass = np.abs(bandpass(sound, 30, 300))
    return np.argmax(bass > bass.max() / 4) / RATE
