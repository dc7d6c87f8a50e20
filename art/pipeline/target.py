"""Targets: the units of work that `art/build` offers. Each sub-folder of art/ declares its own in `targets.py`."""

import importlib
from dataclasses import dataclass
from typing import Callable, Sequence

from . import stamps
from .job import Job
from .paths import ART, ASSETS, WORK


@dataclass(frozen=True)
class Target:
    """A named function with what it reads (relative to art/), writes (relative to assets/) and runs after."""

    name: str
    function: Callable[[Job], None]
    sources: Sequence[stamps.Source]
    outputs: Sequence[stamps.Source]
    needs: Sequence[str]

    @property
    def group(self) -> str:
        """The sub-folder of art/ that declares it."""
        return self.function.__module__.split(".")[0]

    @property
    def summary(self) -> str:
        return (self.function.__doc__ or "").strip().split("\n")[0]

    def build(self, force: bool) -> None:
        """Runs the function, unless sources and outputs are just as its last run left them."""
        stamp_file = WORK / f"{self.name}.stamp"
        inputs = self._input_digest()
        if not force and stamps.matches(stamp_file, self._stamp(inputs)):
            print(f"[{self.name}] up to date", flush=True)
            return
        stamp_file.unlink(missing_ok=True)
        job = Job(self.name)
        job.log(self.summary or "started")
        self.function(job)
        for output in self.outputs:
            if not stamps.expand([output], ASSETS):
                raise FileNotFoundError(f"target '{self.name}' did not write '{output}'")
        stamp_file.write_text(self._stamp(inputs))
        size = sum(file.stat().st_size for file in stamps.expand(self.outputs, ASSETS))
        job.log(f"done, {size / 1024:.0f} KiB baked")

    def _input_digest(self) -> str:
        needed = [(WORK / f"{name}.stamp").read_text() for name in self.needs]
        return stamps.source_digest([*(self.sources or [self.group]), "pipeline/*.py"], ART, needed)

    def _stamp(self, inputs: str) -> str:
        return stamps.digest(stamps.expand(self.outputs, ASSETS), inputs)


_declared: dict[str, Target] = {}


def target(
    name: str, outputs: Sequence[stamps.Source] = (), sources: Sequence[stamps.Source] = (), needs: Sequence[str] = ()
):
    """Declares the decorated `function(job)` as a target. Without `sources` it depends on its whole sub-folder."""

    def declare(function: Callable[[Job], None]):
        if name in _declared:
            raise ValueError(f"target '{name}' is declared twice")
        _declared[name] = Target(name, function, sources, outputs, needs)
        return function

    return declare


def discover() -> dict[str, Target]:
    for file in sorted(ART.glob("*/targets.py")):
        importlib.import_module(f"{file.parent.name}.targets")
    return dict(_declared)


def in_build_order(wanted: Sequence[Target], targets: dict[str, Target]) -> list[Target]:
    """`wanted` and all that they need, each once and after its needs."""
    ordered: dict[str, Target] = {}

    def visit(current: Target, chain: tuple[str, ...]) -> None:
        if current.name in chain:
            raise ValueError(f"targets need each other: {' -> '.join((*chain, current.name))}")
        for name in current.needs:
            if name not in targets:
                raise ValueError(f"target '{current.name}' needs the unknown target '{name}'")
            visit(targets[name], (*chain, current.name))
        ordered.setdefault(current.name, current)

    for each in wanted:
        visit(each, ())
    return list(ordered.values())
