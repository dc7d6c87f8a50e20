"""The recording session. Each take is played alone, set to its written level, seated, and sent to the hall."""

import tempfile
from pathlib import Path
from typing import Iterator

import mido
import numpy as np
from scipy import signal

from pipeline.job import run

from .. import meters
from ..dsp import RATE, Random, Signal, after, bandpass, gain, reverberation, samples, trim, wrap
from .notation import Line, Note, Piece, Take
from .orchestra import DRUM_BANK, SOUND_FONT, Instrument

# Room round a take for early entries and for notes that ring on.
BEFORE_SECONDS = 0.15
AFTER_SECONDS = 3.5
TIMING_SPREAD_SECONDS = 0.004
LEGATO_SECONDS = 0.03
# Loud sections also have more players, and quiet ones must still be heard in a battle.
FADER_SHARE = 0.55

DRUM_CHANNEL = 9
BANK, EXPRESSION, ALL_SOUND_OFF = 0, 11, 120
# Sound font generators, and what spiccato adds to them: samples, and time in steps of 2 cents.
SAMPLE_START, ATTACK, RELEASE = 0, 34, 38
SPICCATO = {SAMPLE_START: 6000, ATTACK: -4000, RELEASE: -600}

Event = tuple[float, mido.Message]


def perform(piece: Piece, rng: Random) -> Signal:
    direct, sent = np.zeros((2, samples(piece.seconds + BEFORE_SECONDS + AFTER_SECONDS + 1), 2))
    for take, recording in _record(piece.takes(), rng):
        instrument = take.setting.instrument
        level = take.part.level + instrument.trim + FADER_SHARE * np.mean(take.section.dynamics)
        seated = _seated(recording, instrument.pan) * gain(level - meters.loudness(recording))
        place = slice(samples(take.start), samples(take.start) + len(seated))
        direct[place] += seated
        sent[place] += seated * instrument.reverb
    hall = np.column_stack([after(0.025, reverberation(rng, piece.hall, 7000)) for _ in range(2)])
    wet = signal.oaconvolve(bandpass(0.8 * sent + 0.4 * sent[:, ::-1], 150, 9000, order=1), hall, axes=0)
    sound = bandpass(direct + wet[: len(direct)], 32, 16000)
    if piece.loop:
        return np.roll(wrap(sound, piece.seconds), -samples(BEFORE_SECONDS), axis=0)
    return trim(sound, -54, fade=0.8)


def _seated(recording: Signal, pan: float) -> Signal:
    """Moves a stereo recording to its seat, wherever the sound font has put it."""
    centred = recording * np.sqrt(np.mean(recording**2) / np.mean(recording**2, axis=0))
    return centred * np.sqrt([1 - pan, 1 + pan])


def _record(takes: list[Take], rng: Random) -> Iterator[tuple[Take, Signal]]:
    """Plays the takes one after another on a single reel, because the sound font is slow to open."""
    takes = sorted(takes, key=lambda take: take.name)
    cuts = np.cumsum([0, *(BEFORE_SECONDS + take.seconds + AFTER_SECONDS for take in takes)])
    events = [(cut + time, message) for cut, take in zip(cuts, takes) for time, message in _events(take, rng)]
    with tempfile.TemporaryDirectory() as folder:
        score, reel = Path(folder, "score.mid"), Path(folder, "reel.raw")
        _write_midi(events, score)
        options = ("-R0", "-C0", "-r", RATE, "-o", "synth.dynamic-sample-loading=1")
        run("fluidsynth", "-niq", *options, "-O", "float", "-T", "raw", "-F", reel, SOUND_FONT, score)
        recorded = np.memmap(reel, np.float32, "r").reshape(-1, 2)
        for take, start, end in zip(takes, cuts, cuts[1:]):
            yield take, trim(recorded[samples(start) : samples(end - 0.1)].astype(float), -70, fade=0.3)


def _write_midi(events: list[Event], file: Path) -> None:
    # At MIDI's default tempo, this makes a tick a millisecond.
    midi = mido.MidiFile(ticks_per_beat=500)
    track, now = midi.add_track(), 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        tick = round(seconds * 1000)
        track.append(message.copy(time=tick - now))
        now = tick
    midi.save(file)


def _events(take: Take, rng: Random) -> Iterator[Event]:
    instrument = take.setting.instrument
    channel = DRUM_CHANNEL if instrument.bank == DRUM_BANK else 0
    yield from ((0, message) for message in _preparation(instrument, channel))
    zero = BEFORE_SECONDS - instrument.lead
    onsets = {(note.start, note.pitch) for note in take.notes}
    for note in take.notes:
        start = zero + note.start * take.beat + rng.normal(0, TIMING_SPREAD_SECONDS)
        end = zero + note.start * take.beat + _sounding_seconds(take, note, repeated=(note.end, note.pitch) in onsets)
        velocity = (108 + 4 * _dynamic(take, note.start)) * note.stress + rng.normal(0, 2.5)
        yield start, mido.Message("note_on", channel=channel, note=note.pitch, velocity=int(np.clip(velocity, 1, 127)))
        yield end, mido.Message("note_off", channel=channel, note=note.pitch)
    if instrument.sustains:
        for beat in np.arange(0, take.setting.chords[-1].end, 1 / 16):
            yield zero + beat * take.beat, _control(channel, EXPRESSION, round(127 * _breath(take, beat)))
    yield BEFORE_SECONDS + take.seconds + AFTER_SECONDS - 0.05, _control(channel, ALL_SOUND_OFF, 0)


def _preparation(instrument: Instrument, channel: int) -> Iterator[mido.Message]:
    if channel != DRUM_CHANNEL:
        yield _control(channel, BANK, instrument.bank)
    yield mido.Message("program_change", channel=channel, program=instrument.program)
    yield _control(channel, EXPRESSION, 127)
    for generator, offset in SPICCATO.items():
        # The non-registered parameter by which the SoundFont standard offsets a generator.
        coarse, fine = divmod(8192 + offset * instrument.spiccato, 128)
        yield from (_control(channel, *pair) for pair in ((99, 120), (98, generator), (38, fine), (6, coarse)))


def _control(channel: int, control: int, value: int) -> mido.Message:
    return mido.Message("control_change", channel=channel, control=control, value=value)


def _sounding_seconds(take: Take, note: Note, repeated: bool) -> float:
    instrument, written = take.setting.instrument, note.length * take.beat
    if instrument.spiccato:
        return min(0.6 * written, 0.11)
    if repeated:
        return max(written - 0.05, 0.7 * written)
    return written + (LEGATO_SECONDS if instrument.sustains else -0.02)


def _dynamic(take: Take, beat: float) -> float:
    return np.interp(beat, (0, take.setting.chords[-1].end), take.section.dynamics)


def _breath(take: Take, beat: float) -> float:
    """Long notes of a melody swell and relax, and an accompaniment breathes with each chord."""
    spans = take.notes if isinstance(take.part, Line) else take.setting.chords
    span = next((span for span in spans if span.start <= beat < span.end), None)
    if not span or span.end - span.start < 1.5:
        return 0.9
    return np.interp(beat, np.linspace(span.start, span.end, 5), (0.9, 0.97, 1, 0.95, 0.87))
