"""The synthesis kit. A signal is an array of samples at `RATE`: one-dimensional, or with a column for each channel."""

import numpy as np
from scipy import ndimage, signal

RATE = 44100

Signal = np.ndarray
Random = np.random.Generator


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def clock(seconds: float) -> Signal:
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(sound: Signal) -> Signal:
    """Scaled to a peak of 1."""
    return sound / np.abs(sound).max()


def magnitude(sound: Signal) -> Signal:
    """Of the stronger channel, for every sample."""
    return np.abs(sound) if sound.ndim == 1 else np.maximum(*np.abs(sound).T)


def curve(seconds: float, *points: tuple[float, float]) -> Signal:
    """A control signal through (time, value) points, without corners."""
    times, values = zip(*points)
    return ndimage.uniform_filter1d(np.interp(clock(seconds), times, values), samples(0.004), mode="nearest")


def decay(seconds: float, lifetime: float, attack: float = 0.0005) -> Signal:
    """An envelope that falls to 1/e in `lifetime`, and reaches nothing at its end."""
    time = clock(seconds)
    return (1 - np.exp(-time / attack)) * np.exp(-time / lifetime) * (1 - (time / seconds) ** 4)


def tone(frequency: Signal) -> Signal:
    """A sine whose frequency is given for every sample."""
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE)


def colour(sound: Signal, low: float, high: float, order: int = 2) -> Signal:
    """Keeps a band of a mono sound, treating it as a ring, so that a loop stays seamless."""
    frequency = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    response = ((1 + (low / frequency) ** (2 * order)) * (1 + (frequency / high) ** (2 * order))) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def bandpass(sound: Signal, low: float, high: float, order: int = 2) -> Signal:
    """Keeps a band without smearing an attack backwards, as `colour` would."""
    return signal.sosfilt(signal.butter(order, (low, high), "bandpass", fs=RATE, output="sos"), sound, axis=0)


def noise(rng: Random, seconds: float, low: float, high: float, order: int = 2) -> Signal:
    """A seamless band of noise whose peaks are near 1."""
    band = colour(rng.standard_normal(samples(seconds)), low, high, order)
    return band / (3 * band.std())


def swept_noise(rng: Random, centre: Signal, width: float) -> Signal:
    """A band of noise `width` hertz wide that follows a frequency."""
    return noise(rng, len(centre) / RATE, 1, width / 2) * tone(centre) * np.sqrt(2)


def flutter(rng: Random, seconds: float, speed: float, depth: float) -> Signal:
    """A seamless factor that wanders round 1, up to about `speed` times a second."""
    return np.maximum(1 + depth * noise(rng, seconds, speed / 8, speed), 0)


def burst(rng: Random, low: float, high: float, lifetime: float, attack: float = 0.0005) -> Signal:
    """Noise that dies away."""
    seconds = 6 * lifetime + 2 * attack
    return noise(rng, seconds, low, high) * decay(seconds, lifetime, attack)


def thump(pitch: float, lifetime: float, drop: float = 2.5) -> Signal:
    """A sine that falls to `pitch` from `drop` times as high: the weight of a blow."""
    seconds = 6 * lifetime
    return tone(pitch * (1 + (drop - 1) * np.exp(-clock(seconds) * 3 / lifetime))) * decay(seconds, lifetime)


def ring(frequencies: tuple[float, ...], lifetime: float, attack: float = 0.0005) -> Signal:
    """A struck object. Each further partial is weaker and shorter."""
    seconds = 6 * lifetime
    partials = [
        np.sin(2 * np.pi * frequency * clock(seconds)) * decay(seconds, lifetime / rank**0.5, attack) / rank
        for rank, frequency in enumerate(frequencies, 1)
    ]
    return unit(sum(partials))


def after(seconds: float, sound: Signal) -> Signal:
    return np.concatenate([np.zeros((samples(seconds), *sound.shape[1:])), sound])


def mix(*layers: Signal) -> Signal:
    """The sum of layers of any lengths."""
    total = np.zeros((max(map(len, layers)), *layers[0].shape[1:]))
    for layer in layers:
        total[: len(layer)] += layer
    return total


def wrap(sound: Signal, seconds: float) -> Signal:
    """A loop of that length: whatever rings on past its end is heard over its beginning."""
    length = samples(seconds)
    return mix(np.zeros((length, *sound.shape[1:])), *np.split(sound, range(length, len(sound), length)))


def drive(sound: Signal, amount: float) -> Signal:
    return np.tanh(amount * unit(sound)) / np.tanh(amount)


def trim(sound: Signal, floor_db: float = -50, fade: float = 0.05) -> Signal:
    """Ends a sound, with a fade, where it has sunk this far under its peak for good."""
    level = magnitude(sound)
    kept = sound[: np.flatnonzero(level > level.max() * gain(floor_db))[-1] + 1]
    return (kept.T * np.minimum(np.arange(len(kept))[::-1] / samples(fade), 1)).T


def reverberation(rng: Random, seconds: float, brightness: float) -> Signal:
    """An impulse response that loses 60 dB in `seconds`, its treble sooner than its bass. Its bass gain is 1."""
    bands = ((80, brightness / 8, 1), (brightness / 8, brightness / 2.5, 0.8), (brightness / 2.5, brightness, 0.45))
    response = sum(
        noise(rng, seconds, low, high) * decay(seconds, share * seconds / 6.9, 0.012) * (high - low) ** 0.45
        for low, high, share in bands
    )
    bass = np.fft.rfft(response)[round(bands[0][0] * seconds) : round(bands[0][1] * seconds)]
    return response / np.sqrt(np.mean(np.abs(bass) ** 2))


def outdoors(rng: Random, sound: Signal, seconds: float, wet: float, brightness: float = 3000) -> Signal:
    """Adds the answer of a valley: an uneven roll, and dull echoes from its sides."""
    roll = reverberation(rng, seconds, brightness) * flutter(rng, seconds, 14, 0.9)
    dull = bandpass(sound, 120, brightness / 2)
    echoes = [after(seconds * share * rng.uniform(0.85, 1.15), dull) * 0.03 / share for share in (0.11, 0.2, 0.33)]
    return mix(sound, wet * mix(after(0.015, signal.fftconvolve(sound, roll)), *echoes))


def limit(sound: Signal, ceiling_db: float, window: float = 0.006) -> Signal:
    """Turns the level down smoothly round every peak above the ceiling. The ends join, for the sake of loops."""
    level = magnitude(sound)
    allowed = gain(ceiling_db) / np.maximum(level, gain(ceiling_db))
    held = ndimage.minimum_filter1d(allowed, 2 * samples(window) + 1, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(held, samples(window), mode="wrap")).T
