"""The instruments: presets of the MuseScore General sound font, their ranges and their seats."""

from dataclasses import dataclass, replace
from pathlib import Path

from .harmony import pitch

SOUND_FONT = Path("/usr/share/sounds/sf2/MuseScore_General_Full.sf2")
DRUM_BANK = 128


@dataclass(frozen=True)
class Instrument:
    bank: int
    program: int
    #: From -1 (left) to 1 (right).
    pan: float
    #: How much of it reaches the hall; the back rows have the most.
    reverb: float
    compass: range = range(128)
    #: The lowest note of its accompaniments.
    home: int = 0
    #: A drum's strokes.
    keys: tuple[int, ...] = ()
    #: How many seconds early it plays, because it is slow to speak.
    lead: float = 0
    #: Bowed or blown, so that a long note can swell.
    sustains: bool = False
    #: Played with a short, biting bow: the slow beginning of the recording is skipped.
    spiccato: bool = False
    #: Its own share of a part's level, in decibels.
    trim: float = 0


def _pitched(bank: int, program: int, notes: str, pan: float, reverb: float, **options) -> Instrument:
    """`notes` names the lowest note, the home and the highest note."""
    low, home, high = map(pitch, notes.split())
    return Instrument(bank, program, pan, reverb, range(low, high + 1), home, **options)


def _held(bank: int, program: int, notes: str, pan: float, reverb: float, lead: float) -> Instrument:
    return _pitched(bank, program, notes, pan, reverb, lead=lead, sustains=True)


def _short(strings: Instrument) -> Instrument:
    return replace(strings, lead=0.005, sustains=False, spiccato=True, reverb=strings.reverb * 0.8)


VIOLINS = _held(20, 48, "G3 G4 E6", -0.45, 0.5, lead=0.05)
VIOLAS = _held(30, 48, "C3 G3 E5", 0.15, 0.45, lead=0.05)
CELLI = _held(40, 48, "C2 F2 A4", 0.35, 0.35, lead=0.06)
BASSES = _held(50, 48, "E1 G1 G3", 0.2, 0.2, lead=0.05)

ORCHESTRA = {
    "violins": VIOLINS,
    "celli": CELLI,
    "basses": BASSES,
    "violins_short": _short(replace(VIOLINS, home=pitch("C4"))),
    "violas_short": _short(replace(VIOLAS, home=pitch("F3"), pan=-0.25)),
    "celli_short": _short(CELLI),
    "basses_short": _short(BASSES),
    "strings": _held(0, 49, "C2 F3 C6", -0.05, 0.55, lead=0.1),
    "tremolo": _held(20, 44, "G3 G4 E6", -0.5, 0.6, lead=0.05),
    "pizzicato": _pitched(0, 45, "C2 C3 C6", 0.3, 0.45),
    "harp": _pitched(0, 46, "C2 C3 G6", -0.55, 0.55),
    "choir": _held(0, 52, "E3 A3 G5", 0, 0.8, lead=0.07),
    "flute": _held(0, 73, "C4 G4 C7", -0.15, 0.5, lead=0.02),
    "oboe": _held(0, 68, "Bb3 D4 G5", 0.1, 0.5, lead=0.015),
    "clarinet": _held(0, 71, "D3 G3 G5", 0.2, 0.5, lead=0.02),
    "horns": _held(0, 60, "B2 F3 F5", -0.3, 0.65, lead=0.04),
    "trumpet": _held(0, 56, "G3 D4 Bb5", 0.2, 0.65, lead=0.01),
    "trombones": _held(0, 57, "E2 C3 Bb4", 0.4, 0.55, lead=0.03),
    "tuba": _held(0, 58, "E1 G1 F3", 0.25, 0.3, lead=0.03),
    "brass": _pitched(0, 61, "E2 G3 Bb5", 0.25, 0.5, lead=0.01),
    "piano": _pitched(8, 0, "A1 C3 C7", 0.1, 0.55),
    "glockenspiel": _pitched(0, 9, "G4 C5 C7", 0.45, 0.7, trim=-6),
    "marimba": _pitched(0, 12, "C3 F3 C7", 0.4, 0.35),
    "guitar": _pitched(0, 24, "E2 D3 E5", -0.4, 0.3),
    "muted_guitar": _pitched(0, 28, "E2 E2 E5", -0.5, 0.15),
    "synth_bass": _pitched(0, 38, "C1 E1 C4", 0, 0.03),
    "timpani": _pitched(0, 47, "D2 F2 A3", -0.15, 0.5),
    "taiko": Instrument(0, 116, 0, 0.4, keys=(50, 60, 67)),
    "bass_drum": Instrument(DRUM_BANK, 48, 0.05, 0.4, keys=(36,)),
    "snare": Instrument(DRUM_BANK, 48, -0.2, 0.45, keys=(38,), trim=-4),
    "cymbal": Instrument(DRUM_BANK, 48, 0.3, 0.55, keys=(57,), trim=-6),
    "toms": Instrument(DRUM_BANK, 16, 0, 0.35, keys=(41, 45, 48), trim=-1),
    "kit": Instrument(DRUM_BANK, 16, 0, 0.18, keys=(36, 38)),
    "hi_hat": Instrument(DRUM_BANK, 0, 0.35, 0.12, keys=(42, 46), trim=-13),
    "congas": Instrument(DRUM_BANK, 0, 0.2, 0.3, keys=(64, 63, 62), trim=-3),
    "shaker": Instrument(DRUM_BANK, 0, -0.35, 0.25, keys=(82, 54), trim=-13),
}
