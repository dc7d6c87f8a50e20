"""The keys of data.json that come from a battle's source: money, waves and what the player may deploy."""
from levels.source import Line, SourceError, read_toml

ITEMS = [line + step for line in (100, 200, 300) for step in range(0, 60, 10)]
PLAIN_KEYS = ("cache", "guard", "forcewaveBonus", "reloadhelper1", "reloadhelper2")
GROUP_FLAGS = ("convoy", "weaponless")


def battle_keys(layouts):
    """The keys of every level, by id. An item stays locked until a level, in playing order, unlocks it."""
    unlocked, keys = set(), {}
    for layout in layouts:
        level_id = layout.source.id
        table = read_toml("battles", level_id)
        if unknown := set(table) - {*PLAIN_KEYS, "unlocks", "forbids", "wave"}:
            raise SourceError(f"{level_id}: unknown keys {sorted(unknown)}")
        unlocked.update(table.get("unlocks", []))
        keys[level_id] = {key: table[key] for key in PLAIN_KEYS} | {
            "towerPresentation": table.get("unlocks", []),
            "weaponsdisabled": [item for item in ITEMS if item not in unlocked] + table.get("forbids", []),
            "waves": [_wave(wave, layout) for wave in table.get("wave", [])],
        }
    return keys


def _wave(wave, layout):
    groups = [group for text in wave["groups"] for group in _groups(text, layout)]
    return {"active": True, "delay": wave["delay"], "postwave": wave["postwave"], "waveGroups": groups}


def _groups(text, layout):
    """A line that names several lanes becomes one group for each, and they take turns."""
    line = Line.parse(text)
    count, unit_code, road, *rest = line.words
    lanes = str(line.options.get("lanes", "00") or "00").split("+")
    if (road not in layout.source.roads or set(lanes) - set(layout.lanes) or set(rest) - set(GROUP_FLAGS)
            or set(line.options) - {"lanes", "every", "after"}):
        raise SourceError(f"{layout.source.id}: unknown road, lane or option in '{text}'")
    every, after = line.options.get("every", 1), line.options.get("after", 0)
    for index, lane in enumerate(lanes[:int(count)]):
        yield {"active": True, "unitCode": unit_code, "path": f"{road}_{lane}", "count": len(range(index, int(count), len(lanes))),
               "interval": round(every * len(lanes), 3), "delay": round(after + every * index, 3),
               "subspawns": f"SPAWN_{road}"} | {flag: True for flag in rest}
