"""Contact sheets for the ear."""

import math
from pathlib import Path

import numpy as np
from matplotlib import colormaps
from matplotlib.figure import Figure
from scipy import signal

from . import meters
from .dsp import RATE, Signal
from .music.notation import Piece
from .music.orchestra import ORCHESTRA

SHEET_INCHES = 18
ROW_INCHES = 2.2
RANGE_DB = 70
TIME_STEPS = 900


def spectrograms(sounds: dict[str, Signal], file: Path, columns: int = 4) -> None:
    """Each with its envelope drawn along the bottom."""
    figure, panels = _sheet(len(sounds), columns)
    for panel, (name, sound) in zip(panels, sounds.items()):
        mono = sound.reshape(len(sound), -1).mean(axis=1)
        hop = max(len(mono) // TIME_STEPS, 32)
        window = max(1024, 2 * hop)
        frequencies, times, spectrum = signal.stft(mono, RATE, nperseg=window, noverlap=window - hop)
        bands = np.geomspace(40, 16000, 200)
        levels = meters.decibels(np.abs(spectrum[np.searchsorted(frequencies, bands)]) * (bands[:, None] / 1000) ** 0.5)
        panel.pcolormesh(times, bands, levels, vmin=levels.max() - RANGE_DB, cmap="magma", shading="nearest")
        panel.set_yscale("log")
        panel.set_title(f"{name}   {meters.peak(sound):.1f} dBFS, loudest {meters.loudest(sound):.1f} LUFS", size=9)
        envelope = np.maximum.reduceat(np.abs(mono), range(0, len(mono), hop))
        overlay = panel.twinx()
        overlay.plot(np.arange(len(envelope)) * hop / RATE, envelope, color="cyan", linewidth=0.5)
        overlay.set(yticks=[], ylim=(0, 4 * envelope.max()))
    figure.savefig(file)


def piano_rolls(pieces: list[Piece], file: Path) -> None:
    figure, panels = _sheet(len(pieces), 2)
    colours = dict(zip(ORCHESTRA, colormaps["tab20"].colors * 2))
    for panel, piece in zip(panels, pieces):
        panel.set_title(piece.name, size=9)
        for take in piece.takes():
            if not take.setting.instrument.keys:
                pitches, starts, ends = np.array([(note.pitch, note.start, note.end - 0.1) for note in take.notes]).T
                times = (take.start + beats * take.beat for beats in (starts, ends))
                panel.hlines(pitches, *times, color=colours[take.name], linewidth=2)
    figure.savefig(file)


def _sheet(count: int, columns: int):
    rows = math.ceil(count / columns)
    figure = Figure((SHEET_INCHES, ROW_INCHES * rows), layout="constrained")
    return figure, [figure.add_subplot(rows, columns, index + 1) for index in range(count)]
