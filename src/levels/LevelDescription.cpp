/*
 * Turns one parsed level file into a LevelDescription, or stops with an error that points at the
 * offending entry. A LevelReader serves a single readLevel call: it fills its own description
 * section by section and then moves it out. The order of sections matters, because spawn paths and
 * waves name lanes that the roads must have defined first, and a group's subspawns are looked up
 * among the spawn paths. Not every unknown name is an error: an unknown subspawns key or lock code
 * is simply dropped.
 */
#include "levels/LevelDescription.h"

#include "data/tables/TableReaders.h"
#include "levels/SettingReader.h"

#include <algorithm>
#include <sstream>

namespace levels {

namespace {

using data::JsonReader;
using data::readQuantity;

/// The field is about a hundred units across; the caps keep a mistyped number from eating all memory or time.
constexpr double MAX_COORDINATE = 1000;
constexpr double MAX_TOTAL_LANE_LENGTH = 100'000;
constexpr int MAX_GROUP_SIZE = 10'000;
constexpr double MIN_SPEED = 0.01;

// These two codes share the "weaponsdisabled" list with the item codes. readLocks tests them
// first, so a location with the code 400 or 500 could not be locked through that list.
constexpr int DISABLE_AIR_STRIKE = 400;
constexpr int DISABLE_ARTILLERY = 500;

double readCoordinate(const JsonReader& value) {
    return value.numberIn(-MAX_COORDINATE, MAX_COORDINATE);
}

world::Point3D readGroundPoint(const JsonReader& point) {
    return {readCoordinate(point["x"]), readCoordinate(point["y"]), 0};
}

// A missing z counts as 0, so flat roads can leave it out. With x 3, y 4 and z 2, the ground point
// (3, 4, 0) plus (0, 0, 2) gives (3, 4, 2).
world::Point3D readPoint(const JsonReader& point) {
    return readGroundPoint(point) + world::Point3D{0, 0, point.has("z") ? readCoordinate(point["z"]) : 0};
}

// An entry without an "active" flag counts as inactive, so a level has to switch on each entry of
// such a list. What is dropped here is not read any further, and mistakes inside it do not fail
// the level.
std::vector<JsonReader> activeOf(std::vector<JsonReader> entries) {
    std::erase_if(entries, [](const JsonReader& entry) { return !entry.flagOr("active", false); });
    return entries;
}

// The path begins at "start" and each sector gives only where it leads, so the order of the
// sectors shapes the road. A sector of another type adds nothing.
world::Path readCenterLine(const JsonReader& road) {
    world::Path path(readPoint(road["start"]));
    for (const JsonReader& sector : road["sectors"].items()) {
        const std::string type = sector.textOr("type", "");
        if (type == "line")
            path.addSegment(world::Line{readPoint(sector["end"])});
        else if (type == "bezier")
            path.addSegment(
                world::CubicBezier{readPoint(sector["c1"]), readPoint(sector["c2"]), readPoint(sector["end"])});
    }
    // Testing the length rather than the number of sectors also catches a list with only unknown
    // types, and a lone line that ends on its own start.
    if (path.length() == 0)
        road["sectors"].fail("expected at least one \"line\" or \"bezier\" that leads somewhere");
    return path;
}

/// Reads one level file, section by section; later sections are checked against the earlier ones.
class LevelReader {
public:
    LevelReader(const JsonReader& file, const data::Tables& tables) : _file(file), _tables(tables) {}

    // Callable only on a temporary, because it moves the description out and leaves the reader
    // with nothing to give a second time.
    LevelDescription read() && {
        _level.fileName = _file.fileName();
        _level.setting = readSetting(_file);
        _level.map = readMap(_file);
        for (const JsonReader& road : _file["paths"].items())
            readRoad(road);
        for (const JsonReader& list : _file.itemsOrNone("spawnpaths"))
            readSpawnPaths(list);
        for (const JsonReader& wave : activeOf(_file["waves"].items()))
            readWave(wave);
        readPlaces();
        readLocks();
        readMeans();
        return std::move(_level);
    }

private:
    // A lane's offset is measured from the centre line, whose extents widen to take in each lane.
    // If they start at 0, offsets 2, -3 and 1 leave left at 2 and right at -3.
    void readRoad(const JsonReader& entry) {
        RoadDescription& road = _level.roads.emplace_back(RoadDescription{.centerLine = readCenterLine(entry)});
        if (const auto spot = entry.find("spot"))
            road.spot = {readCoordinate((*spot)["x"]), readCoordinate((*spot)["y"]), (*spot)["w"].number()};
        addLength(road.centerLine, entry);
        if (!entry.has("items"))
            return;
        // The check comes before the lane is added and covers earlier roads as well as this one.
        // Names must be unique in the whole level, since findRoadOf and the baked paths go by name
        // alone.
        for (const auto& [name, item] : entry["items"].members()) {
            if (_level.findRoadOf(name))
                item.fail("Path " + name + " is not unique");
            const double offset = readCoordinate(item);
            road.lanes.push_back({name, offset});
            road.centerLine.left = std::max(road.centerLine.left, offset);
            road.centerLine.right = std::min(road.centerLine.right, offset);
            addLength(road.centerLine.getEquidistantPath(offset), item);
        }
    }

    // The sum runs over all roads and lanes of the level, each lane with the length of its own
    // offset path. A road of length 900 with four lanes of about that length uses some 4,500 of
    // the 100,000.
    void addLength(const world::Path& path, const JsonReader& source) {
        _totalLength += path.length();
        if (_totalLength > MAX_TOTAL_LANE_LENGTH)
            source.fail("the roads and lanes are too long in all");
    }

    void readSpawnPaths(const JsonReader& entry) {
        const std::string key = entry["key"].text();
        if (_level.spawnPaths.contains(key))
            entry["key"].fail("subpaths already has \"" + key + "\" property");
        std::istringstream names(entry["value"].text());
        std::vector<std::string>& lanes = _level.spawnPaths[key];
        // Names are split at commas and not trimmed: "a,b" gives two lanes, while "a, b" looks for
        // a lane called " b". An empty value gives an empty list.
        for (std::string name; std::getline(names, name, ',');)
            if (!_level.findRoadOf(lanes.emplace_back(name)))
                entry["value"].fail("there is no lane \"" + lanes.back() + "\"");
    }

    void readWave(const JsonReader& entry) {
        WaveDescription& wave = _level.waves.emplace_back();
        wave.delay = readQuantity(entry["delay"]);
        wave.postwave = data::readQuantityOr(entry, "postwave", wave.postwave);
        // Runs parallel to wave.spawnInfo: the same index in both means the same road. Groups on
        // roads 2, 0 and 2 give {2, 0}, and the third group adds its units to hint 0.
        std::vector<std::size_t> usedRoads;
        for (const JsonReader& groupEntry : activeOf(entry.itemsOrNone("waveGroups"))) {
            const GroupDescription& group = wave.groups.emplace_back(readGroup(groupEntry));
            // readGroup has already refused an unknown lane, so there is a value to take.
            const std::size_t road = *_level.findRoadOf(group.lane);
            const auto place = std::ranges::find(usedRoads, road) - usedRoads.begin();
            if (place == std::ssize(usedRoads)) {
                usedRoads.push_back(road);
                wave.spawnInfo.push_back(spotOf(road));
            }
            // A convoy still gets its road a marker, but its units are left out of the count.
            if (!group.convoy)
                addToHint(wave.spawnInfo[place], group);
        }
    }

    // Returns a copy, so that the counts added for one wave do not reach the road's own spot or
    // another wave. The index fits the file's "paths" too, because readRoad adds one road for each
    // entry and skips none.
    [[nodiscard]] world::SpawnInfo spotOf(std::size_t road) const {
        if (!_level.roads[road].spot)
            _file["paths"].items()[road].fail("a road that a wave uses needs a \"spot\"");
        return *_level.roads[road].spot;
    }

    // Groups of one unit are merged: 5 and then 7 of the same unit show as a single entry of 12.
    static void addToHint(world::SpawnInfo& info, const GroupDescription& group) {
        const auto entry = std::ranges::find(info.units, group.unit, &world::SpawnInfo::Count::unit);
        if (entry == info.units.end())
            info.units.push_back({group.unit, group.count});
        else
            entry->count += group.count;
    }

    [[nodiscard]] GroupDescription readGroup(const JsonReader& entry) const {
        GroupDescription group{.unit = &readUnit(entry["unitCode"]),
                               .lane = entry["path"].text(),
                               .count = entry["count"].integerIn(0, MAX_GROUP_SIZE),
                               .interval = readQuantity(entry["interval"]),
                               .delay = readQuantity(entry["delay"]),
                               .convoy = entry.flagOr("convoy", false),
                               .weaponless = entry.flagOr("weaponless", false),
                               .subspawns = entry.textOr("subspawns", "")};
        if (group.unit->speed < MIN_SPEED)
            entry["unitCode"].expected("a unit that can reach the end of its road");
        if (!_level.findRoadOf(group.lane))
            entry["path"].expected("the name of a lane");
        if (!_level.spawnPaths.contains(group.subspawns))
            group.subspawns.clear();
        return group;
    }

    // Callers store the address of the result, so the tables must outlive the description.
    [[nodiscard]] const data::UnitInfo& readUnit(const JsonReader& code) const {
        return data::readReference(code, _tables.units(), "a code of the units table");
    }

    void readPlaces() {
        for (const JsonReader& entry : activeOf(_file["locations"].items())) {
            const world::Point3D height{0, 0, readCoordinate(entry["height"])};
            _level.locations.push_back(
                {readGroundPoint(entry["position"]) + height, readQuantity(entry["multiplicator"])});
        }
        for (const JsonReader& entry : activeOf(_file.itemsOrNone("warningZones")))
            _level.warningZones.push_back(readGroundPoint(entry["position"]));
        for (const JsonReader& entry : activeOf(_file.itemsOrNone("specialhelp")))
            _level.specialHelp.push_back({&readUnit(entry["unitcode"]), readGroundPoint(entry["position"])});
    }

    // A code in "weaponsdisabled" that is neither a strike nor a known item is ignored, whereas an
    // unknown code in "towerPresentation" fails the level.
    void readLocks() {
        for (const JsonReader& entry : _file.itemsOrNone("weaponsdisabled")) {
            const int code = entry.integer();
            if (code == DISABLE_AIR_STRIKE)
                _level.airStrike = false;
            else if (code == DISABLE_ARTILLERY)
                _level.artilleryStrike = false;
            else if (_tables.findLocation(code))
                _level.lockedItems.push_back(code);
        }
        for (const JsonReader& entry : _file.itemsOrNone("towerPresentation")) {
            if (!_tables.findLocation(entry.integer()))
                entry.expected("an item code of the locations table");
            _level.towerPresentation.push_back(entry.integer());
        }
    }

    void readMeans() {
        _level.guard = data::readAmountOr(_file, "guard", _level.guard);
        _level.cache = data::readAmountOr(_file, "cache", _level.cache);
        _level.forceWaveBonus = data::readAmountOr(_file, "forcewaveBonus", _level.forceWaveBonus);
        // A zero means the same as a missing value: the default of 60 seconds stays. A value of 45
        // replaces it.
        if (const double seconds = data::readQuantityOr(_file, "reloadhelper1", 0); seconds != 0)
            _level.reloadHelper1 = seconds;
        if (const double seconds = data::readQuantityOr(_file, "reloadhelper2", 0); seconds != 0)
            _level.reloadHelper2 = seconds;
    }

    const JsonReader& _file;
    const data::Tables& _tables;
    LevelDescription _level;
    double _totalLength = 0;
};

} // namespace

// Compares whole names, road by road. Road 0 is a valid answer, so callers have to test the
// optional and not the number in it.
std::optional<std::size_t> LevelDescription::findRoadOf(std::string_view lane) const {
    for (std::size_t road = 0; road < roads.size(); ++road)
        if (std::ranges::find(roads[road].lanes, lane, &LaneDescription::name) != roads[road].lanes.end())
            return road;
    return std::nullopt;
}

LevelDescription readLevel(const data::JsonReader& file, const data::Tables& tables) {
    return LevelReader(file, tables).read();
}

} // namespace levels
