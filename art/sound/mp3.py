"""Mastering to mp3, and reading it back as the game does."""

from pathlib import Path
from typing import Callable

import numpy as np

from pipeline.job import run

from . import meters
from .dsp import RATE, Signal, gain, limit

PEAK_DB = -1.2
FRAME_SAMPLES = 1152
# Offsets from the start of the LAME tag.
TAG_GAPS = slice(21, 24)
TAG_CHECKSUM = 34


def master(
    sound: Signal, file: Path, lufs: float, meter: Callable[[Signal], float], quality: int, loop: bool = False
) -> None:
    """Writes the sound at a loudness, limited so that its peaks stay under `PEAK_DB` after decoding too."""
    ceiling = PEAK_DB - 0.5
    while True:
        for _ in range(3):
            sound = limit(sound * gain(lufs - meter(sound)), ceiling)
        _write(sound, file, quality, loop)
        excess = meters.peak(read(file)) - PEAK_DB
        if excess <= 0:
            return
        ceiling -= excess + 0.1


def read(file: Path) -> Signal:
    """Through mpg123, the game's decoder, in floats so that an overshoot shows."""
    channels = 1 if file.read_bytes()[3] >> 6 == 3 else 2
    sound = np.frombuffer(run("mpg123", "-q", "--gapless", "-e", "f32", "-s", file), np.float32).astype(float)
    return sound.reshape(-1, 2) if channels == 2 else sound


def _write(sound: Signal, file: Path, quality: int, loop: bool) -> None:
    # An encoder that sees silence beyond the ends blurs them, so a loop is given its own continuation on both sides.
    if loop:
        sound = np.concatenate([sound[-FRAME_SAMPLES:], sound, sound[:FRAME_SAMPLES]])
    file.parent.mkdir(parents=True, exist_ok=True)
    layout = ("-r", "-s", RATE / 1000, "--resample", RATE / 1000, "-m", "m" if sound.ndim == 1 else "j")
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    run("lame", "--quiet", "--noreplaygain", *layout, "-V", quality, "-", file, stdin=pcm)
    if loop:
        file.write_bytes(_skipping_ends(file.read_bytes(), FRAME_SAMPLES))


def _skipping_ends(mp3: bytes, count: int) -> bytes:
    """Makes the gapless tag tell decoders to drop `count` more samples at either end."""
    tag = mp3.index(b"LAME")
    head = bytearray(mp3[tag : tag + TAG_CHECKSUM])
    head[TAG_GAPS] = (int.from_bytes(head[TAG_GAPS], "big") + (count << 12) + count).to_bytes(3, "big")
    checked = mp3[:tag] + head
    return checked + _crc16(checked).to_bytes(2, "big") + mp3[len(checked) + 2 :]


def _crc16(data: bytes) -> int:
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc
