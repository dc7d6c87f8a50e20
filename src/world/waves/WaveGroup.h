#pragma once

#include "data/tables/UnitInfo.h"
#include "world/paths/IPath.h"

namespace world {

/// A number of units of one kind that enter on one lane, one after the other.
struct WaveGroup {
    const data::UnitInfo* unit = nullptr;
    PathPtr path;
    int count = 0;
    double interval = 0; ///< seconds between two units
    double delay = 0;    ///< seconds from the wave's start to the first unit
    /// The lanes on which carriers drop their passengers; without any they carry nobody.
    std::shared_ptr<const PathList> spawnPaths;
    bool allies = false; ///< they fight for the player
    bool weaponless = false;
};

} // namespace world
