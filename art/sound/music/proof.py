"""Proofreading: finds the slips of the pen that a rehearsal would."""

from itertools import combinations, product
from typing import Iterator

from .notation import Line, Note, Piece, Take

# A semitone, bare or an octave wider.
CLASHES = (1, 13)


def proofread(piece: Piece) -> list[str]:
    takes = [take for take in piece.takes() if not take.setting.instrument.keys]
    slips = [slip for take in takes for slip in _wrong_notes(take)]
    for one, other in combinations(takes, 2):
        if one.section is other.section:
            slips += _clashes(one, other)
    return [
        f"{piece.name}, section {piece.sections.index(take.section) + 1}, "
        f"bar {int(note.start // piece.meter) + 1}, {take.name}: note {note.pitch} {fault}"
        for take, note, fault in slips
    ]


def _wrong_notes(take: Take) -> Iterator[tuple[Take, Note, str]]:
    setting = take.setting
    for note in take.notes:
        if note.pitch not in setting.instrument.compass:
            yield take, note, "is out of range"
        on_strong_beat = note.start % (setting.meter / 2) == 0
        if on_strong_beat or note.length > 1 or not isinstance(take.part, Line):
            under = {setting.chord_at(note.start), setting.chord_at(note.end - 0.01)}
            if any(note.pitch % 12 not in chord.tones for chord in under):
                yield take, note, "is foreign to its chord"


def _clashes(one: Take, other: Take) -> Iterator[tuple[Take, Note, str]]:
    for note, against in product(one.notes, other.notes):
        overlap = min(note.end, against.end) - max(note.start, against.start)
        if overlap >= 1 and abs(note.pitch - against.pitch) in CLASHES:
            yield one, note, f"clashes with {other.name}"
