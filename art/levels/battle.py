"""The keys of data.json that come from a battle's source: money, waves and what the player may deploy."""
from levels.source import Line, SourceError, read_toml

ITEMS = [line + step for line in (100, 200, 300) for step in range(0, 60, 10)]
PLAIN_KEYS = ("cache", "guard", "forcewaveBonus", "reloadhelper1", "reloadhelper2")
GROUP_FLAGS = ("convoy", "weaponless")
WORDS = ("exact", "next")
FOOT_LANES = {"L20", "R20"}


def battle_keys(layouts):
    """The keys of every level, by id. An item stays locked until a level, in playing order, unlocks it."""
    unlocked, keys = set(), {}
    for layout in layouts:
        level_id = layout.source.id
        table = read_toml("battles", level_id)
        if unknown := set(table) - {*PLAIN_KEYS, "unlocks", "forbids", "climax", "wave"}:
            raise SourceError(f"{level_id}: unknown keys {sorted(unknown)}")
        unlocked.update(table.get("unlocks", []))
        keys[level_id] = {key: table[key] for key in PLAIN_KEYS} | {
            "towerPresentation": table.get("unlocks", []),
            "weaponsdisabled": [item for item in ITEMS if item not in unlocked] + table.get("forbids", []),
            "waves": _waves(table, layout),
        }
    return keys


def _waves(table, layout):
    """The first wave is as written and the last is `climax` times as large; those between grow evenly."""
    waves = table.get("wave", [])
    return [_wave(wave, table.get("climax", 1) ** (index / max(len(waves) - 1, 1)), layout)
            for index, wave in enumerate(waves)]


def _wave(wave, scale, layout):
    groups, column_ends = [], {}
    for text in wave["groups"]:
        line = Line.parse(text)
        count, unit_code, road, *words = line.words
        lanes = str(line.options.get("lanes", "00") or "00").split("+")
        if (road not in layout.source.roads or set(lanes) - set(layout.lanes) or set(words) - {*GROUP_FLAGS, *WORDS}
                or set(line.options) - {"lanes", "every", "after"}):
            raise SourceError(f"{layout.source.id}: unknown road, lane or option in '{text}'")
        count = int(count) if "exact" in words else max(1, round(int(count) * scale))
        every = line.options.get("every", 1)
        after = line.options.get("after", 0) + (column_ends.get(road, 0) if "next" in words else 0)
        if not FOOT_LANES & set(lanes):
            column_ends[road] = after + count * every
        shared = {"active": True, "unitCode": unit_code, "subspawns": f"SPAWN_{road}"}
        flags = {flag: True for flag in GROUP_FLAGS if flag in words}
        groups += [shared | turn | flags for turn in _turns(road, lanes, count, every, after)]
    return {"active": True, "delay": wave["delay"], "postwave": wave["postwave"], "waveGroups": groups}


def _turns(road, lanes, count, every, after):
    """A line that names several lanes becomes one group for each, and they take turns."""
    for index, lane in enumerate(lanes[:count]):
        yield {"path": f"{road}_{lane}", "count": len(range(index, count, len(lanes))),
               "interval": round(every * len(lanes), 3), "delay": round(after + every * index, 3)}
