"""Reading the hand-written sources."""
import tomllib
from dataclasses import dataclass
from pathlib import Path

from terrain.settings import SETTINGS, Setting

FOLDER = Path(__file__).parent
STANDARD_LANES = (10, 20)


class SourceError(Exception):
    """A mistake in a level's source, said so that its author can mend it."""


@dataclass(frozen=True)
class Line:
    """A line such as `woods -40,20 -30,25 radius=6 trees=pine`: plain words, points and options."""

    words: list
    points: list
    options: dict

    @staticmethod
    def parse(text):
        line = Line([], [], {})
        for token in text.split():
            name, equals, value = token.partition("=")
            value = _value(value if equals else token)
            if equals:
                line.options[name] = value
            else:
                (line.points if isinstance(value, tuple) else line.words).append(value)
        return line


def _value(text):
    try:
        numbers = tuple(float(each) for each in text.split(","))
    except ValueError:
        return text
    return numbers if len(numbers) > 1 else numbers[0]


@dataclass(frozen=True)
class MapSource:
    id: str
    setting: Setting
    turn: int
    road_style: str
    ground_cast: str | None
    roads: dict[str, list]  # corner cells by name
    lanes: tuple  # tenths of a world unit to either side of the middle
    locations: list
    high_locations: list
    places: list[Line]
    texts: dict
    challenge: str | None

    @property
    def category(self):
        return "levels-addon" if self.challenge else "levels"

    @property
    def folder(self):
        """Where its files belong, relative to assets/."""
        return f"{self.category}/{self.id}"


def read_toml(kind, level_id):
    return tomllib.loads((FOLDER / kind / f"{level_id}.toml").read_text(encoding="utf-8"))


def read_maps():
    """All levels in playing order: the story, then the survival levels."""
    maps = [_read_map(file.stem) for file in sorted((FOLDER / "maps").glob("*.toml"))]
    return sorted(maps, key=lambda source: source.category)


def _read_map(level_id):
    table = read_toml("maps", level_id)
    return MapSource(
        id=level_id,
        setting=SETTINGS[table["setting"]],
        turn=table["turn"],
        road_style=table["road_style"],
        ground_cast=table.get("ground_cast"),
        roads={name: [(int(x), int(y)) for x, y in Line.parse(text).points] for name, text in table["roads"].items()},
        lanes=tuple(table.get("lanes", STANDARD_LANES)),
        locations=Line.parse(table["locations"]).points,
        high_locations=Line.parse(table.get("high_locations", "")).points,
        places=[Line.parse(text) for text in table["places"].splitlines() if text.strip()],
        texts={locale: table[locale] for locale in ("EN", "RU")},
        challenge=table.get("challenge"),
    )
