"""The keys of data.json that come from a map, and the file's written form."""
import json

import numpy as np

from levels import screen
from levels.layout import Location, Road
from levels.site import heading_of
from pipeline.paths import ASSETS
from terrain.catalogue import Layer
from terrain.road_pieces import CELL_PIXELS
from terrain.settings import BASE, OVERLAY

BASE_REPEATS, OVERLAY_REPEATS = 4, 3


def wash_name(source):
    return f"ground-{source.id}"


def layout_keys(layout):
    source = layout.source
    return {
        "name": source.id,
        "texts": source.texts,
        "setting": source.setting.atlas_id,
        "paths": [_path(road, layout.lanes, *marker) for road, marker in zip(layout.roads, layout.markers)],
        "spawnpaths": _spawn_lists(layout),
        "locations": [
            {
                "active": True,
                "position": _point(each.position),
                "height": each.height,
                "multiplicator": each.range_factor,
            }
            for each in layout.locations
        ],
        "warningZones": [{"active": True, "position": _point(position)} for position, _ in layout.bases()],
    }


def road_keys(layout):
    offset_x, offset_y = layout.grid_offset().round(2)
    return {
        "name": layout.source.road_style,
        "rotation": layout.source.turn,
        "offsetX": offset_x,
        "offsetY": offset_y,
        "stepX": CELL_PIXELS,
        "stepY": CELL_PIXELS,
        "elements": [{"x": x, "y": y} for x, y in sorted(layout.arms)],
    }


def drawing_keys(site):
    source = site.layout.source
    layers = ((BASE, BASE_REPEATS), (OVERLAY, OVERLAY_REPEATS), (wash_name(source), 1))
    seen = [each for each in site.placed if _reaches_map(each)]
    return {
        "width": screen.MAP_SIZE[0],
        "height": screen.MAP_SIZE[1],
        "ground": [{"name": name, "scaleDivider": repeats} for name, repeats in layers],
        "roads": road_keys(site.layout),
        "buildings": [_entry(each) for each in seen if each.picture.layer is Layer.BUILDING],
        "decorations": [
            _entry(each) | {"layer": int(each.picture.layer is Layer.RAISED)}
            for each in seen
            if each.picture.layer is not Layer.BUILDING
        ],
    }


class ShippedLayout:
    """The roads, markers, locations and bases of a level file, as the game reads them, for the checks of a layout."""

    def __init__(self, level):
        def point(record):
            return np.array((record["x"], record["y"]), float)

        def sector(record):
            return [point(record[key]) for key in ("c1", "c2", "end") if key in record]

        self.roads, self.markers, self.lanes = [], [], {}
        for path in level["paths"]:
            name = next(iter(path["items"])).rsplit("_", 1)[0]
            self.roads.append(Road(name, point(path["start"]), [sector(each) for each in path["sectors"]]))
            self.markers.append((point(path["spot"]), None))
            self.lanes |= {lane.rsplit("_", 1)[1]: offset for lane, offset in path["items"].items()}
        self.locations = [
            Location(point(each["position"]), each["height"], each["multiplicator"])
            for each in level["locations"]
            if each["active"]
        ]
        self._bases = [(point(each["position"]), None) for each in level["warningZones"] if each["active"]]

    def bases(self):
        return self._bases


def shipped_levels():
    """Every level file that the game ships, by its folder."""
    return {path.parent.name: json.loads(path.read_text(encoding="utf-8")) for path in ASSETS.glob("*/*/data.json")}


def read_level(source):
    return json.loads((ASSETS / source.folder / "data.json").read_text(encoding="utf-8"))


def write_level(source, level):
    write_json(ASSETS / source.folder / "data.json", level)


def write_descriptors(sources):
    for category in {source.category for source in sources}:
        entries = [
            {"id": source.id, "open": False, "custom": True}
            | ({"challenge": source.challenge} if source.challenge else {})
            for source in sources
            if source.category == category
        ]
        write_json(ASSETS / category / "leveldescriptor.json", {"levels": entries})


def write_json(path, table):
    """One line for each key, or for each record of a list, so that a change shows as a small difference."""

    def compact(value):
        return json.dumps(value, ensure_ascii=False, separators=(",", ":"))

    def lines(value):
        if isinstance(value, list) and value and isinstance(value[0], dict):
            return "[\n" + ",\n".join(map(compact, value)) + "\n]"
        return compact(value)

    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(
        "{\n" + ",\n".join(f'"{key}":{lines(value)}' for key, value in table.items()) + "\n}\n", encoding="utf-8"
    )


def _spawn_lists(layout):
    """The lanes onto which carriers unload. Survival levels ask for SPAWN_ROAD whatever their roads are called."""
    lists = {f"SPAWN_{road.name}": ",".join(f"{road.name}_{lane}" for lane in layout.lanes) for road in layout.roads}
    if layout.source.challenge:
        lists = {"SPAWN_ROAD": ",".join(lists.values())}
    return [{"key": key, "value": lanes} for key, lanes in lists.items()]


def _point(point):
    return {"x": round(point[0], 3), "y": round(point[1], 3)}


def _path(road, lanes, spot, backwards):
    return {
        "start": _point(road.start),
        "sectors": [
            {"type": "bezier" if len(sector) > 1 else "line"}
            | dict(zip(("c1", "c2", "end")[-len(sector) :], map(_point, sector)))
            for sector in road.sectors
        ],
        "items": {f"{road.name}_{lane}": offset for lane, offset in lanes.items()},
        # The marker points to where the attackers come from; its angle runs clockwise on the screen.
        "spot": _point(spot) | {"w": round(heading_of(backwards * screen.SCALE)) % 360},
    }


def _entry(placed):
    x, y = screen.to_pixels(placed.position)
    return {"name": placed.picture.name, "x": round(x), "y": round(y)}


def _reaches_map(placed):
    corner = screen.to_pixels(placed.position) - placed.picture.sprite.pivot
    return (corner < screen.MAP_SIZE).all() and (corner + placed.picture.sprite.image.size > 0).all()
