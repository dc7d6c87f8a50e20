"""The notation. A `Piece` is a row of `Section`s; each has chords, dynamics and a part for some instruments.

Times are in quarter notes. Bars are divided by "|".

A melody (`Line`) is written "D4:1.5 D4:.5 A4:2 | ~:1 r:3": a pitch, a tie or a rest, and after the colon a length,
which holds until the next is given.

A pattern (`Figure`, `Chords`) divides each bar evenly among its signs, and repeats. "a" is the chord's bass note, "b"
the next note of the chord above it, and so on; on a drum they are its different strokes. Capitals are accented, "-"
holds, "." rests and "~" rolls, growing louder. Spaces are for the eye.
"""

import re
from dataclasses import dataclass, field, replace
from pathlib import Path
from typing import Iterator

from pipeline.paths import ASSETS

from .harmony import Chord, lead_voices, pitch, progression
from .orchestra import ORCHESTRA, Instrument

# Dynamics, in decibels.
PP, P, MP, MF, F, FF = -10, -7.5, -5, -3, -1, 0.5

UNACCENTED = 0.76
ROLL_STROKES_PER_BEAT = 8


@dataclass(frozen=True)
class Note:
    start: float
    length: float
    pitch: int
    stress: float = 1

    @property
    def end(self) -> float:
        return self.start + self.length


@dataclass(frozen=True)
class Setting:
    """What a part needs to know in order to become notes."""

    instrument: Instrument
    chords: list[Chord]
    meter: float
    shift: int

    @property
    def bars(self) -> int:
        return round(self.chords[-1].end / self.meter)

    def chord_at(self, beat: float) -> Chord:
        return next(chord for chord in self.chords if beat < chord.end - 1e-6)


@dataclass(frozen=True)
class Line:
    """A melody. `level`, here and in the other parts, is its loudness against a leading voice, in decibels."""

    text: str
    octave: int = 0
    level: float = 0

    def notes(self, setting: Setting) -> list[Note]:
        notes, beat, length = [], 0, 1
        for number, bar in enumerate(self.text.split("|"), 1):
            for name, _, written in (word.partition(":") for word in bar.split()):
                length = float(written or length)
                if name == "~":
                    notes[-1] = replace(notes[-1], length=notes[-1].length + length)
                elif name != "r":
                    notes.append(Note(beat, length, pitch(name) + 12 * self.octave + setting.shift))
                beat += length
            if beat != number * setting.meter:
                raise ValueError(f"bar {number} has the wrong length: {bar}")
        if beat != setting.chords[-1].end:
            raise ValueError(f"the line is not as long as its chords: {self.text}")
        # A player leans into the top of a phrase.
        top = max(note.pitch for note in notes)
        return [replace(note, stress=1 - 0.008 * (top - note.pitch)) for note in notes]


@dataclass(frozen=True)
class Figure:
    """An ostinato, a bass or a drum. `first` and `last` stand in for the pattern in those bars of the section."""

    pattern: str
    first: str = ""
    last: str = ""
    level: float = -6

    def notes(self, setting: Setting) -> list[Note]:
        instrument = setting.instrument
        return [
            replace(stroke, pitch=(instrument.keys or setting.chord_at(stroke.start).ladder(instrument.home))[rung])
            for rung, stroke in self._strokes(setting)
        ]

    def _strokes(self, setting: Setting) -> Iterator[tuple[int, Note]]:
        cycle = self.pattern.split("|")
        bars = [cycle[bar % len(cycle)] for bar in range(setting.bars)]
        bars[0] = self.first or bars[0]
        bars[-1] = self.last or bars[-1]
        for bar, signs in enumerate(text.replace(" ", "") for text in bars):
            step = setting.meter / len(signs)
            for match in re.finditer(r"[A-Ha-h]-*|~+", signs):
                sign, start, length = match[0][0], bar * setting.meter + match.start() * step, len(match[0]) * step
                if sign == "~":
                    count = round(length * ROLL_STROKES_PER_BEAT)
                    for index in range(count):
                        yield 0, Note(start + length * index / count, length / count, 0, 0.35 + 0.45 * index / count)
                else:
                    yield ord(sign.lower()) - ord("a"), Note(start, length, 0, 1 if sign.isupper() else UNACCENTED)


@dataclass(frozen=True)
class Chords(Figure):
    """The harmony in three voices, struck in a rhythm."""

    level: float = -7

    def notes(self, setting: Setting) -> list[Note]:
        voicings = dict(zip(setting.chords, lead_voices(setting.chords, setting.instrument.home)))
        return [
            replace(stroke, pitch=voice)
            for _, stroke in self._strokes(setting)
            for voice in voicings[setting.chord_at(stroke.start)]
        ]


@dataclass(frozen=True)
class Pad:
    """The harmony in three sustained voices, which hold the notes that one chord shares with the next."""

    level: float = -8

    def notes(self, setting: Setting) -> list[Note]:
        notes = []
        for voice in zip(*lead_voices(setting.chords, setting.instrument.home)):
            for chord, held in zip(setting.chords, voice):
                start = notes.pop().start if chord.start > 0 and notes[-1].pitch == held else chord.start
                notes.append(Note(start, chord.end - start, held))
        return notes


@dataclass(frozen=True)
class Bass:
    """The bass note of each chord, sustained."""

    level: float = -7

    def notes(self, setting: Setting) -> list[Note]:
        home = setting.instrument.home
        return [Note(chord.start, chord.end - chord.start, chord.ladder(home)[0]) for chord in setting.chords]


Part = Line | Figure | Pad | Bass


class Section:
    """Parts are named after instruments of the orchestra. `dynamics` is one mark, or a pair to move between.

    `shift` transposes chords and lines by semitones, and `pace` scales the piece's tempo.
    """

    def __init__(self, chords: str, dynamics: float | tuple[float, float], shift=0, pace=1.0, **parts: Part):
        self.chords = chords
        self.dynamics = dynamics if isinstance(dynamics, tuple) else (dynamics, dynamics)
        self.shift = shift
        self.pace = pace
        self.parts = parts


@dataclass(frozen=True)
class Take:
    """What one instrument plays in one section. `start` and `beat` are in seconds."""

    name: str
    section: Section
    setting: Setting
    start: float
    beat: float
    notes: list[Note] = field(repr=False)

    @property
    def part(self) -> Part:
        return self.section.parts[self.name]

    @property
    def seconds(self) -> float:
        return self.setting.chords[-1].end * self.beat


@dataclass(frozen=True)
class Piece:
    """`name` is its file below assets/sound/music, `meter` the quarter notes in a bar, `hall` the reverb's seconds."""

    name: str
    tempo: float
    sections: list[Section]
    meter: float = 4
    loop: bool = False
    hall: float = 2.2

    @property
    def file(self) -> Path:
        return ASSETS / "sound" / "music" / f"{self.name}.mp3"

    @property
    def seconds(self) -> float:
        last = self.takes()[-1]
        return last.start + last.seconds

    def takes(self) -> list[Take]:
        takes, start = [], 0
        for section in self.sections:
            chords = progression(section.chords, self.meter, section.shift)
            beat = 60 / (self.tempo * section.pace)
            for name, part in section.parts.items():
                setting = Setting(ORCHESTRA[name], chords, self.meter, section.shift)
                takes.append(Take(name, section, setting, start, beat, part.notes(setting)))
            start += chords[-1].end * beat
        return takes
