"""Sets of the resource library: pictures, clips and sounds that the game asks for by symbol name."""

import json
import math
from pathlib import Path

from PIL import Image

from . import images
from .paths import ASSETS

LIBRARY = ASSETS / "library"


class LibrarySet:
    """Collects the symbols of one set. Files go to assets/library/NAME/; `write` then lists them in NAME.json.

    `scale` is pixels per stage point, and `origin` the symbol's (0, 0) in points from the picture's top left.
    Pictures are PNG (dithered to 256 colours with `palette`), or JPEG when `jpeg_quality` is given.
    """

    def __init__(self, name: str):
        self._name = name
        self._symbols: dict[str, dict] = {}

    def add_picture(
        self,
        symbol: str,
        image: Image.Image,
        scale: float,
        origin: tuple[float, float] | None = None,
        palette: bool = False,
        jpeg_quality: int | None = None,
    ) -> None:
        file = LIBRARY / self._name / f"{symbol}.{'jpg' if jpeg_quality else 'png'}"
        self._add(symbol, {"type": "picture", "file": _asset_path(file), "scale": scale})
        if origin:
            self._symbols[symbol]["origin"] = list(origin)
        if jpeg_quality:
            images.write_jpeg(image, file, jpeg_quality)
        else:
            images.write_png(image, file, palette)

    def add_clip(self, symbol: str, frames: list[Image.Image], scale: float, **picture_options) -> None:
        """Frames of one size, stored row by row in one sheet. Takes the options of `add_picture`."""
        self.add_picture(symbol, images.grid(frames, math.ceil(math.sqrt(len(frames)))), scale, **picture_options)
        self._symbols[symbol] |= {"type": "clip", "frameSize": list(frames[0].size), "frameCount": len(frames)}

    def add_composition(self, symbol: str, description: dict) -> None:
        """A clip that is put together from other symbols; see docs/compositions.md."""
        file = LIBRARY / self._name / f"{symbol}.json"
        self._add(symbol, {"type": "composition", "file": _asset_path(file)})
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(json.dumps(description, separators=(",", ":"), default=float) + "\n")

    def add_sound(self, symbol: str, file: Path | str) -> None:
        """Names a sound file that is already under assets/."""
        self._add(symbol, {"type": "sound", "file": _asset_path(ASSETS / file)})

    def write(self) -> None:
        """Writes the set's list, removes files of symbols that are gone, and enters the set in the manifest."""
        used = {ASSETS / entry["file"] for entry in self._symbols.values()}
        for stale in set((LIBRARY / self._name).glob("*")) - used:
            stale.unlink()
        lines = [f"  {json.dumps(symbol)}: {json.dumps(entry)}" for symbol, entry in sorted(self._symbols.items())]
        LIBRARY.mkdir(parents=True, exist_ok=True)
        (LIBRARY / f"{self._name}.json").write_text("{\n" + ",\n".join(lines) + "\n}\n")
        manifest = LIBRARY / "manifest.json"
        sets = sorted(file.stem for file in LIBRARY.glob("*.json") if file != manifest)
        manifest.write_text(json.dumps({"sets": sets}, indent=2) + "\n")

    def _add(self, symbol: str, entry: dict) -> None:
        if symbol in self._symbols:
            raise ValueError(f"symbol '{symbol}' is added twice to the set '{self._name}'")
        self._symbols[symbol] = entry


def _asset_path(file: Path) -> str:
    return file.relative_to(ASSETS).as_posix()
