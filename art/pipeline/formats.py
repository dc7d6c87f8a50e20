"""The three kinds of atlas that the game loads, each written by one call. Prefixes are relative to assets/."""

import json
from dataclasses import dataclass
from typing import Mapping, Sequence

from .atlas import PIXELS_PER_POINT, SCALE_BY_SUFFIX, Atlas
from .paths import ASSETS
from .sprite import Sprite


@dataclass(frozen=True)
class Animation:
    """Frames in play order for each direction in whole degrees; `scale` is pixels per stage point."""

    directions: Mapping[int, Sequence[Sprite]]
    fps: int = 1
    scale: float = PIXELS_PER_POINT


def texture_files(prefix: str, extension: str = "png") -> list[str]:
    """The three textures of an atlas, for a target's outputs."""
    return [f"{prefix}{suffix}.{extension}" for suffix in SCALE_BY_SUFFIX]


def write_region_atlas(prefix: str, sprites: Mapping[str, Sprite], palette: bool = False) -> Atlas:
    """Named regions with a list for each size, as the UI and game atlases have."""
    atlas = Atlas(sprites, snap=True)
    atlas.write_textures(prefix, palette)
    atlas.write_region_lists(prefix)
    return atlas


def write_setting_atlas(prefix: str, sprites: Mapping[str, Sprite]) -> Atlas:
    """A terrain setting: one region list for all sizes, and the pivot file. As PNG it would be four times the size."""
    atlas = Atlas(sprites, extension="webp")
    atlas.write_textures(prefix)
    atlas.write_region_lists(prefix)
    pivots = {name: _pivot_in_frame(sprites[name]) for name in sorted(sprites)}
    (ASSETS / f"{prefix}.json").write_text(json.dumps({"pivots": pivots, "grid": []}, indent=1) + "\n")
    return atlas


def write_animation_atlas(prefix: str, animations: Mapping[str, Animation], palette: bool = False) -> Atlas:
    """Animation frames and their description, which has one line for each animation."""
    atlas = Atlas(
        {
            (name, rotation, index): frame
            for name, animation in animations.items()
            for rotation, frames in animation.directions.items()
            for index, frame in enumerate(frames)
        }
    )
    atlas.write_textures(prefix, palette)
    lines = [
        f"{json.dumps(name)}:{json.dumps(_describe(name, animations[name], atlas), separators=(',', ':'))}"
        for name in sorted(animations)
    ]
    (ASSETS / f"{prefix}.json").write_text("{\n" + ",\n".join(lines) + "\n}\n")
    return atlas


def _pivot_in_frame(sprite: Sprite) -> dict[str, int]:
    frame_x, frame_y = sprite.frame[:2] if sprite.frame else (0, 0)
    return {"x": round(sprite.pivot[0]) - frame_x, "y": round(sprite.pivot[1]) - frame_y}


def _describe(name: str, animation: Animation, atlas: Atlas) -> dict:
    def frame(rotation: int, index: int, sprite: Sprite) -> dict:
        return atlas.region((name, rotation, index)) | {
            "pivotX": round(sprite.pivot[0]),
            "pivotY": round(sprite.pivot[1]),
        }

    states = [
        {"rotation": rotation, "frames": [frame(rotation, index, sprite) for index, sprite in enumerate(frames)]}
        for rotation, frames in sorted(animation.directions.items())
    ]
    return {"fps": animation.fps, "scale": animation.scale, "states": states}
