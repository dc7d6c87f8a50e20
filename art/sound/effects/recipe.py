"""The list of effects. Each is a function from a random generator to a mono signal, declared with `@effect`."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from pipeline.paths import ASSETS

from ..dsp import Random, Signal


@dataclass(frozen=True)
class Effect:
    """`lufs` is the file's loudest moment, chosen with the volume at which the game plays it in mind.

    In seconds: `loop` is the length of a loop, and `bang` the impact in an effect that the game starts ahead of it.
    """

    name: str
    make: Callable[[Random], Signal]
    lufs: float
    variants: int = 1
    loop: float | None = None
    bang: float | None = None
    folder: str = "sfx"

    @property
    def family(self) -> str:
        return self.make.__module__.rpartition(".")[2]

    @property
    def files(self) -> list[Path]:
        suffixes = ["", *(f"-{number}" for number in range(2, self.variants + 1))]
        return [ASSETS / "sound" / self.folder / f"{self.name}{suffix}.mp3" for suffix in suffixes]


EFFECTS: list[Effect] = []


def effect(name: str, **options):
    def declare(make: Callable[[Random], Signal]):
        EFFECTS.append(Effect(name, make, **options))
        return make

    return declare
