"""Content stamps: a piece of work is redone when the bytes it was made from differ, whatever the file dates say."""

import hashlib
from pathlib import Path
from typing import Iterable

from .paths import ROOT

Source = str | Path


def expand(sources: Iterable[Source], base: Path) -> list[Path]:
    """The files behind `sources`: files, whole folders or glob patterns, absolute or relative to `base`."""
    files = set()
    for source in sources:
        pattern = base / source
        for match in Path(pattern.anchor).glob(str(pattern.relative_to(pattern.anchor))):
            files.update(match.rglob("*") if match.is_dir() else [match])
    return sorted(file for file in files if file.is_file() and "__pycache__" not in file.parts)


def digest(files: Iterable[Path], key: object = None) -> str:
    """One digest over the names and contents of `files` and over `repr(key)`."""
    result = hashlib.sha256(repr(key).encode())
    for file in files:
        name = file.relative_to(ROOT) if file.is_relative_to(ROOT) else file
        result.update(str(name).encode() + hashlib.sha256(file.read_bytes()).digest())
    return result.hexdigest()


def source_digest(sources: Iterable[Source], base: Path, key: object = None) -> str:
    """Like `digest`, but a source that names no file is an error: a misspelt one would never trigger a rebuild."""
    sources = list(sources)
    for source in sources:
        if not expand([source], base):
            raise FileNotFoundError(f"source '{source}' matches no file")
    return digest(expand(sources, base), key)


def matches(stamp_file: Path, stamp: str) -> bool:
    return stamp_file.is_file() and stamp_file.read_text() == stamp
