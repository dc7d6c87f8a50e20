"""The two settings, and all pictures that they have in common for every map."""
import pickle
from dataclasses import dataclass
from typing import Callable

import numpy as np

import terrain.models  # noqa: F401 (fills the catalogue)
from pipeline import images
from pipeline.sprite import Edge, Sprite
from terrain import ground
from terrain.catalogue import ENTRIES, Picture
from terrain.decals import decal_pictures
from terrain.roads import road_sprites

BASE, OVERLAY = "ground-01", "ground-02"


@dataclass(frozen=True)
class Palette:
    track: str
    rut: str
    dust: str
    verge: str
    hollow: str  # low, damp or stony ground
    rise: str  # high, dry ground
    lush: str
    trodden: str
    undergrowth: str
    scree: str
    shore: str
    shallows: str
    depths: str


@dataclass(frozen=True)
class Setting:
    letter: str
    base: Callable
    road_styles: tuple
    palette: Palette

    @property
    def atlas_id(self):
        return f"TEXTURE_ATLAS_SETTING_{self.letter.upper()}"

    @property
    def prefix(self):
        return f"setting-{self.letter}/setting-{self.letter}"


SETTINGS = {
    "valley": Setting(
        "a",
        ground.sand,
        ("road", "road2"),
        Palette(
            track="#a5825c",
            rut="#836447",
            dust="#cdb388",
            verge="#b99a6c",
            hollow="#b78f60",
            rise="#dfc594",
            lush="#8c974c",
            trodden="#dcc69c",
            undergrowth="#858449",
            scree="#a9805a",
            shore="#a08a5e",
            shallows="#6aab98",
            depths="#2c7380",
        ),
    ),
    "highland": Setting(
        "b",
        ground.grass,
        ("road", "road3"),
        Palette(
            track="#b79f74",
            rut="#957b56",
            dust="#cdb990",
            verge="#8d8f50",
            hollow="#587844",
            rise="#9da45c",
            lush="#618643",
            trodden="#ab9a6c",
            undergrowth="#425a30",
            scree="#8b8c74",
            shore="#9a9468",
            shallows="#5f9490",
            depths="#2f5d74",
        ),
    ),
}


@dataclass(frozen=True)
class Stock:
    """What the maps of a setting are built from."""

    setting: Setting
    surfaces: dict[str, Sprite]
    scenery: dict[str, list[Picture]]

    def sprites(self):
        return self.surfaces | {picture.name: picture.sprite for kind in self.scenery.values() for picture in kind}

    def ground_colour(self):
        return images.to_floats(self.surfaces[BASE].image)[..., :3].mean(axis=(0, 1))


def load_stock(job, setting):
    def render(entries):
        return dict(
            zip(
                (entry.kind for entry in entries),
                job.map("models", lambda entry: entry.render(setting.letter), entries, workers=2),
            )
        )

    def cached(name, sources, make):
        folder = job.step(
            f"terrain/{setting.letter}-{name}", sources, lambda out: (out / name).write_bytes(pickle.dumps(make()))
        )
        return pickle.loads((folder / name).read_bytes())

    return Stock(
        setting,
        cached("surfaces", ["terrain/*.py"], lambda: _surfaces(setting)),
        cached(
            "scenery",
            ["kit", "terrain/models", "terrain/catalogue.py", "terrain/noise.py", "terrain/pa*.py"],
            lambda: render([entry for entry in ENTRIES if setting.letter in entry.settings]),
        )
        | decal_pictures(np.random.default_rng(ord(setting.letter)), setting.palette),
    )


def _surfaces(setting):
    rng = np.random.default_rng(ord(setting.letter))
    layers = {BASE: setting.base(rng), OVERLAY: ground.patches(rng, setting.palette.hollow, setting.palette.rise)}
    surfaces = {name: Sprite(images.from_floats(layer), edge=Edge.WRAP) for name, layer in layers.items()}
    for style in setting.road_styles:
        surfaces |= road_sprites(style, setting.palette)
    return surfaces
