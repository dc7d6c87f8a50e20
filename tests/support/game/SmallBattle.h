#pragma once

#include <fmt/format.h>

#include <string>

namespace support {

/// A level of its own: a road from the west past two posts, a third post too far away to help, and two waves of three
/// riflemen. `weaponsDisabled` is a list of items that it locks, in the level file's notation.
inline std::string smallBattle(int cache = 300, std::string_view weaponsDisabled = "[210]") {
    return fmt::format(R"({{
    "ground": [{{"name": "ground-01", "scaleDivider": 4}}],
    "paths": [{{"start": {{"x": -50, "y": 0}}, "sectors": [{{"type": "line", "end": {{"x": 20, "y": 0}}}}],
               "items": {{"LANE": 0}}, "spot": {{"x": -40, "y": 0, "w": 180}}}}],
    "locations": [{{"active": true, "position": {{"x": -12, "y": 6}}, "height": 0, "multiplicator": 1}},
                  {{"active": true, "position": {{"x": 6, "y": -6}}, "height": 0, "multiplicator": 1}},
                  {{"active": true, "position": {{"x": 47, "y": 26}}, "height": 0, "multiplicator": 1}}],
    "waves": [{{"active": true, "delay": 20, "postwave": 1, "waveGroups": [
                  {{"active": true, "unitCode": "TerroristRebel", "path": "LANE", "count": 3, "interval": 3, "delay": 0}}]}},
              {{"active": true, "delay": 20, "postwave": 1, "waveGroups": [
                  {{"active": true, "unitCode": "TerroristRebel", "path": "LANE", "count": 3, "interval": 3, "delay": 0}}]}}],
    "cache": {}, "guard": 5, "forcewaveBonus": 100, "reloadhelper1": 10, "reloadhelper2": 10,
    "weaponsdisabled": {}
}})",
                       cache, weaponsDisabled);
}

} // namespace support
