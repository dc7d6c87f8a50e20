"""The handle that a target's function gets."""

import random
import shutil
import subprocess
import time
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import Callable, Iterable, TypeVar

import numpy as np

from . import stamps
from .paths import ART, SHEETS, WORK

Item = TypeVar("Item")
Result = TypeVar("Result")

DEFAULT_WORKERS = 4
PROGRESS_INTERVAL_SECONDS = 2
FAILURE_TAIL_LINES = 30


class Job:
    """One run of one target: its seeded randomness, its cached steps and its progress lines."""

    def __init__(self, name: str):
        self.name = name
        self.folder = WORK / name
        self.folder.mkdir(parents=True, exist_ok=True)
        self._started = time.monotonic()
        # Code that draws from the global generators is reproducible too.
        random.seed(self.seed())
        np.random.seed(self.seed())

    def seed(self, label: str = "") -> int:
        """A number that depends only on the target and `label`, so adding a picture changes no other."""
        return zlib.crc32(f"{self.name}/{label}".encode())

    def rng(self, label: str = "") -> np.random.Generator:
        return np.random.default_rng(self.seed(label))

    def log(self, message: str) -> None:
        print(f"[{self.name} {time.monotonic() - self._started:4.0f}s] {message}", flush=True)

    def step(self, name: str, sources: Iterable[stamps.Source], make: Callable[[Path], None], key=None) -> Path:
        """The folder that `make(folder)` filled, kept until `sources` (relative to art/) or `repr(key)` change.

        Steps are shared by name between targets and outlive `--force`: they are for slow work such as renders.
        """
        folder = WORK / "steps" / name
        stamp_file = folder.with_name(folder.name + ".stamp")
        stamp = stamps.source_digest(sources, ART, key)
        if not (folder.is_dir() and stamps.matches(stamp_file, stamp)):
            self.log(f"making {name}")
            stamp_file.unlink(missing_ok=True)
            shutil.rmtree(folder, ignore_errors=True)
            folder.mkdir(parents=True)
            make(folder)
            stamp_file.write_text(stamp)
        return folder

    def map(
        self, label: str, function: Callable[[Item], Result], items: Iterable[Item], workers: int = DEFAULT_WORKERS
    ) -> list[Result]:
        """`function` of every item, in order, on threads (external tools, numpy and PIL all run in parallel)."""
        items = list(items)
        results = []
        reported = time.monotonic()
        with ThreadPoolExecutor(workers) as pool:
            for result in pool.map(function, items):
                results.append(result)
                if len(results) == len(items) or time.monotonic() - reported > PROGRESS_INTERVAL_SECONDS:
                    self.log(f"{label} {len(results)}/{len(items)}")
                    reported = time.monotonic()
        return results

    def sheet_path(self, name: str) -> Path:
        """Where the contact sheet `name` belongs."""
        path = SHEETS / f"{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        self.log(f"contact sheet {path}")
        return path


def run(*command: object, stdin: bytes | None = None) -> bytes:
    """Runs an external tool quietly and returns its output; a failure shows the end of what it printed."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        tail = (result.stdout + result.stderr).decode(errors="replace").splitlines()[-FAILURE_TAIL_LINES:]
        raise RuntimeError("\n".join([f"{command[0]} failed with status {result.returncode}:", *tail]))
    return result.stdout
