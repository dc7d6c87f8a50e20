"""Measures the baked files as the game decodes them, and draws them."""

from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from pipeline.job import Job
from pipeline.paths import ASSETS, ROOT

from . import meters, mp3, plots
from .dsp import RATE, Signal
from .effects import EFFECTS
from .music.pieces import PIECES
from .radio.script import LINES

PEAK_DB = -1
SPREAD_LU = 2
JOIN_DIP_DB = -12
BANG_SECONDS = 0.01
BUDGET_MIB = 20
# Left there by the test play.BattleMix.
BATTLE_MIX = ROOT / "build" / "release" / "battle-mix"


@dataclass
class Report:
    job: Job
    faults: list[str] = field(default_factory=list)

    def note(self, finding: str, passed: bool) -> None:
        self.job.log(f"{'ok   ' if passed else 'FAULT'} {finding}")
        if not passed:
            self.faults.append(finding)

    def family(self, name: str, files: list[Path], level: bool = False) -> dict[str, Signal]:
        """Checks the peaks and, with `level`, that all are equally loud."""
        sounds = {file.stem: sound for file, sound in zip(files, self.job.map(name, mp3.read, files))}
        peak = max(map(meters.peak, sounds.values()))
        seconds = sum(map(len, sounds.values())) / RATE
        self.note(f"{name}: {len(sounds)} files, {seconds:.0f} s, highest peak {peak:.1f} dBFS", peak <= PEAK_DB)
        if level:
            lufs = list(map(meters.loudness, sounds.values()))
            self.note(f"{name}: {min(lufs):.1f} to {max(lufs):.1f} LUFS", np.ptp(lufs) <= SPREAD_LU)
        return sounds

    def loop(self, name: str, sound: Signal, seconds: float) -> None:
        surplus, click, dip = round(len(sound) - seconds * RATE), meters.join_click(sound), meters.join_dip(sound)
        self.note(
            f"{name}: loop of {seconds:.1f} s {surplus:+} samples; at the join kink {click:.2f}, level {dip:+.1f} dB",
            surplus == 0 and click <= 1 and dip > JOIN_DIP_DB,
        )

    def effects(self) -> None:
        for family in sorted({effect.family for effect in EFFECTS}):
            members = [effect for effect in EFFECTS if effect.family == family]
            sounds = self.family(family, [file for effect in members for file in effect.files])
            plots.spectrograms({effect.name: sounds[effect.name] for effect in members}, self._sheet(family))
            for effect in members:
                if effect.loop:
                    self.loop(effect.name, sounds[effect.name], effect.loop)
                for file in effect.files if effect.bang else ():
                    bang = meters.bang_time(sounds[file.stem])
                    self.note(f"{file.stem}: bang at {bang:.3f} s", abs(bang - effect.bang) <= BANG_SECONDS)

    def radio(self) -> None:
        sounds = self.family("radio", [line.file for line in LINES], level=True)
        examples = {line.speaker: line for line in LINES}.values()
        plots.spectrograms({line.text: sounds[line.symbol] for line in examples}, self._sheet("radio"))

    def music(self) -> None:
        sounds = self.family("music", [piece.file for piece in PIECES], level=True)
        for piece in PIECES:
            if piece.loop:
                self.loop(piece.name, sounds[piece.file.stem], piece.seconds)
        plots.spectrograms(sounds, self._sheet("music"), columns=2)
        plots.piano_rolls(PIECES, self._sheet("scores"))

    def battle_mix(self) -> None:
        sounds = {file.stem: np.fromfile(file, np.float32).reshape(-1, 2) for file in sorted(BATTLE_MIX.glob("*.f32"))}
        if not sounds:
            self.job.log("no battle has been recorded: run the game's tests first")
            return
        for name, sound in sounds.items():
            peak = meters.peak(sound)
            self.note(f"battle, {name}: {meters.loudness(sound):.1f} LUFS, peak {peak:.1f} dBFS", peak < 0)
        margin = meters.loudness(sounds["radio"]) - meters.loudness(sounds["music"])
        self.note(f"battle: radio stands {margin:.1f} LU above the music", margin > 0)
        plots.spectrograms(sounds, self._sheet("battle"), columns=1)

    def size(self) -> None:
        mebibytes = sum(file.stat().st_size for file in (ASSETS / "sound").rglob("*.mp3")) / 2**20
        self.note(f"{mebibytes:.1f} MiB in all", mebibytes <= BUDGET_MIB)

    def _sheet(self, name: str) -> Path:
        return self.job.sheet_path(f"sound-{name}")


def measure(job: Job) -> None:
    report = Report(job)
    for check in (report.effects, report.radio, report.music, report.battle_mix, report.size):
        check()
    if report.faults:
        raise ValueError("\n".join(report.faults))
