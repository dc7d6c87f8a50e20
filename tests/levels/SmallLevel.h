/*
 * Holds one small level as JSON text and the helper that parses it, so that several tests share
 * the same roads, locations and wave. The text mixes in inactive entries, numbers given as text
 * and "yes" for true, because tests check how these are read. Other tests search it for exact
 * pieces such as "-40" or "height": 2, so a change of spacing or values here can break them.
 */
#pragma once

#include "levels/LevelTest.h"
#include "support/headless/TestTables.h"

namespace levels {

/// Two roads, two locations and one wave, on the test tables.
inline constexpr std::string_view SMALL_LEVEL = R"({
    "texts": {"EN": {"name": "Small", "desc": ""}},
    "paths": [
        {"start": {"x": -40, "y": 0}, "items": {"A": 3, "B": "-2"}, "spot": {"x": -30, "y": 1, "w": 90},
         "sectors": [{"type": "line", "end": {"x": 0, "y": 0}}, {"type": "jump"},
                     {"type": "bezier", "c1": {"x": 5, "y": 0}, "c2": {"x": 10, "y": 5}, "end": {"x": 10, "y": 10}}]},
        {"start": {"x": 0, "y": -30}, "items": {"C": 1}, "spot": {"x": 0, "y": -20, "w": 0},
         "sectors": [{"type": "line", "end": {"x": 0, "y": 0}}]}],
    "spawnpaths": [{"key": "DROP", "value": "A,B"}],
    "locations": [{"active": true, "position": {"x": -20, "y": 8, "z": 9}, "height": 2, "multiplicator": 1.5},
                  {"active": 0},
                  {"active": "yes", "position": {"x": -10, "y": -8}, "height": 0, "multiplicator": 1}],
    "waves": [{"active": false}, {"active": true, "delay": 5, "waveGroups": [
        {"active": true, "unitCode": "Walker", "path": "C", "count": 1, "interval": 1, "delay": 0, "convoy": true},
        {"active": true, "unitCode": "Walker", "path": "A", "count": 2, "interval": 1, "delay": 0},
        {"active": true, "unitCode": "Bus", "path": "B", "count": 1, "interval": 1, "delay": 0, "subspawns": "DROP"},
        {"active": true, "unitCode": "Walker", "path": "B", "count": "3", "interval": 1, "delay": 2}]}]
})";

/// `patch` is a JSON merge patch.
inline std::unique_ptr<LevelTest> smallLevel(std::string_view patch = "{}") {
    // A merge patch adds or replaces keys, removes a key set to null and replaces an array as a
    // whole. Error messages start with the file name given here.
    return LevelTest::parse(support::patched(SMALL_LEVEL, patch), "small.json", support::testTables());
}

} // namespace levels
