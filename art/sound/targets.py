"""Everything under assets/sound."""

from pathlib import Path

from pipeline.job import Job
from pipeline.library import LibrarySet
from pipeline.paths import ASSETS
from pipeline.target import target

from . import meters, mp3
from .dsp import trim
from .effects import EFFECTS, Effect
from .music.notation import Piece
from .music.performance import perform
from .music.pieces import PIECES
from .music.proof import proofread
from .radio.script import LINES, Line

KIT = ["sound/dsp.py", "sound/meters.py", "sound/mp3.py", "sound/targets.py"]

# The game plays radio at a quarter of full volume and music at half, which leaves radio about 4 LU above the music.
RADIO_LUFS = -11.5
MUSIC_LUFS = -23


def _remove_others(folder: str, kept: list[Path]) -> None:
    for stale in set((ASSETS / "sound" / folder).rglob("*.mp3")) - set(kept):
        stale.unlink()


@target("sfx", outputs=["sound/sfx", "sound/ui"], sources=[*KIT, "sound/effects"])
def effects(job: Job) -> None:
    """Synthesises the effects of the battlefield and the interface."""

    def bake(effect: Effect) -> None:
        for file in effect.files:
            sound = effect.make(job.rng(file.stem))
            sound = sound if effect.loop else trim(sound, -48, fade=0.02)
            # The coder's noise differs on the two sides of a join, so a loop gets as little as possible.
            quality = 0 if effect.loop else 4
            mp3.master(sound, file, effect.lufs, meters.loudest, quality, loop=bool(effect.loop))

    job.map("effects", bake, EFFECTS)
    _remove_others("sfx", [file for effect in EFFECTS for file in effect.files])


@target("radio", outputs=["sound/radio"], sources=[*KIT, "sound/radio"])
def radio(job: Job) -> None:
    """Speaks the radio chatter."""

    def bake(line: Line) -> None:
        sound = line.speaker.transmit(job.rng(line.symbol), line.text)
        mp3.master(sound, line.file, RADIO_LUFS, meters.loudness, quality=7)

    job.map("lines", bake, LINES)
    _remove_others("radio", [line.file for line in LINES])


@target("music", outputs=["sound/music"], sources=[*KIT, "sound/music"])
def music(job: Job) -> None:
    """Proofreads and records the music."""
    if slips := [slip for piece in PIECES for slip in proofread(piece)]:
        raise ValueError("\n".join(slips))

    def bake(piece: Piece) -> None:
        sound = perform(piece, job.rng(piece.name))
        mp3.master(sound, piece.file, MUSIC_LUFS, meters.loudness, quality=4, loop=piece.loop)

    job.map("pieces", bake, PIECES)


@target("sound-library", outputs=["library/sound.json"], sources=["sound/targets.py"], needs=["sfx", "radio"])
def library(_: Job) -> None:
    """Lists the interface sounds and radio lines in the resource library."""
    symbols = LibrarySet("sound")
    for effect in EFFECTS:
        if effect.folder == "ui":
            symbols.add_sound(f"sound_ui_{effect.name}", effect.files[0])
    for line in LINES:
        symbols.add_sound(line.symbol, line.file)
    symbols.write()


@target("sound-report", needs=["sfx", "radio", "music"])
def sound_report(job: Job) -> None:
    """Measures peaks, loudness, loop joins and timing, and draws spectrograms and piano rolls."""
    # Imported late: matplotlib is slow to load, and every run of the pipeline reads this file.
    from .report import measure

    measure(job)
