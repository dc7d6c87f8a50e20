"""Pitches (MIDI numbers), chords and voice leading."""

import re
from dataclasses import dataclass
from itertools import combinations

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "sus4": (0, 5, 7), "7": (0, 4, 10, 7)}
VOICES = 3
VOICING_SPAN = 16


def pitch_class(name: str) -> int:
    return (STEPS[name[0]] + name.count("#") - name.count("b")) % 12


def pitch(name: str) -> int:
    """Of a name such as "Bb3". Middle C is "C4"."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


@dataclass(frozen=True)
class Chord:
    """Pitch classes, the indispensable ones first, that hold from `start` to `end` (in beats)."""

    tones: tuple[int, ...]
    bass: int
    start: float
    end: float

    def ladder(self, low: int) -> list[int]:
        """The chord's notes upwards, from its first bass note at or above `low`."""
        first = low + (self.bass - low) % 12
        return [note for note in range(first, first + 36) if note % 12 in self.tones]


def progression(text: str, meter: float, shift: int) -> list[Chord]:
    """Reads "Dm | Gm/Bb A". The chords of a bar share it equally."""
    chords = []
    for bar, names in enumerate(map(str.split, text.split("|"))):
        length = meter / len(names)
        for index, name in enumerate(names):
            root, quality, bass = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/(.+))?", name).groups()
            tones = tuple((pitch_class(root) + shift + step) % 12 for step in QUALITIES[quality])
            start = bar * meter + index * length
            chords.append(Chord(tones, (pitch_class(bass or root) + shift) % 12, start, start + length))
    return chords


def lead_voices(chords: list[Chord], low: int) -> list[tuple[int, ...]]:
    """Voices the chords above `low` with the least movement overall, avoiding parallel fifths and octaves."""
    paths = [(0, [voicing]) for voicing in _voicings(chords[0], low)]
    for before, chord in zip(chords, chords[1:]):
        paths = [
            min(
                (cost + _awkwardness(before.bass, path[-1], chord.bass, voicing), [*path, voicing])
                for cost, path in paths
            )
            for voicing in _voicings(chord, low)
        ]
    return min(paths)[1]


def _voicings(chord: Chord, low: int) -> list[tuple[int, ...]]:
    return [
        notes
        for notes in combinations(range(low, low + VOICING_SPAN + 1), VOICES)
        if {note % 12 for note in notes} == set(chord.tones[:VOICES])
    ]


def _awkwardness(bass: int, voicing: tuple[int, ...], next_bass: int, next_voicing: tuple[int, ...]) -> int:
    moves = list(zip(voicing, next_voicing))
    parallels = sum(
        (upper - lower) % 12 == (next_upper - next_lower) % 12 in (0, 7) and lower != next_lower
        for (lower, next_lower), (upper, next_upper) in combinations([(bass, next_bass), *moves], 2)
    )
    return sum(abs(after - before) for before, after in moves) + 8 * parallels
