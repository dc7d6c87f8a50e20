#pragma once

#include "data/tables/Tables.h"
#include "levels/MapDescription.h"
#include "world/paths/Path.h"
#include "world/waves/Wave.h"

#include <map>

namespace levels {

enum class Setting { A, B };

struct LaneDescription {
    std::string name;
    double offset = 0; ///< from the centre line, positive to the left
};

struct RoadDescription {
    world::Path centerLine; ///< with the extents of its lanes
    std::vector<LaneDescription> lanes;
    /// Where this road's force-wave marker stands; it holds no hint yet.
    std::optional<world::SpawnInfo> spot;
};

struct LocationDescription {
    world::Point3D position;
    double multiplicator = 1; ///< on the range of the unit there
};

struct GroupDescription {
    const data::UnitInfo* unit = nullptr;
    std::string lane;
    int count = 0;
    double interval = 0;
    double delay = 0;
    bool convoy = false;
    bool weaponless = false;
    std::string subspawns; ///< a key of `spawnPaths`, or empty
};

struct WaveDescription {
    double delay = 0;
    double postwave = world::Wave::DEFAULT_POSTWAVE_SECONDS;
    std::vector<GroupDescription> groups;
    std::vector<world::SpawnInfo> spawnInfo;
};

struct AllyDescription {
    const data::UnitInfo* unit = nullptr;
    world::Point3D position;
};

/// A level file, checked and typed. Inactive entries are gone, and every name in it is known to be good.
struct LevelDescription {
    std::string fileName;
    Setting setting = Setting::A;
    MapDescription map;

    std::vector<RoadDescription> roads;
    std::map<std::string, std::vector<std::string>> spawnPaths; ///< lists of lane names
    std::vector<LocationDescription> locations;
    std::vector<WaveDescription> waves;
    std::vector<world::Point3D> warningZones;
    std::vector<AllyDescription> specialHelp;

    std::vector<int> lockedItems;
    bool airStrike = true;
    bool artilleryStrike = true;
    double reloadHelper1 = 60;
    double reloadHelper2 = 60;
    int guard = 20;
    int cache = 500;
    int forceWaveBonus = 100;
    std::vector<int> towerPresentation;

    /// The index of the road that has this lane.
    [[nodiscard]] std::optional<std::size_t> findRoadOf(std::string_view lane) const;
};

/// Throws data::DataError for a level that is malformed, names what does not exist, or could never finish.
[[nodiscard]] LevelDescription readLevel(const data::JsonReader& file, const data::Tables& tables);

} // namespace levels
