#pragma once

#include "base/Random.h"
#include "data/GlobalConstants.h"
#include "data/tables/Tables.h"

#include <functional>
#include <set>
#include <string>

namespace world {

using UnitCodes = std::set<std::string, std::less<>>;

/// All that a battle knows of the program around it. The same context and the same orders give the same battle.
struct BattleContext {
    const data::Tables& tables;
    data::BoughtSkills skills;
    int difficulty = data::DIFFICULTY_NORMAL;
    /// Enemy kinds that the player has met; any other is announced once and joins them.
    UnitCodes knownEnemies;
    /// A test level announces no enemies.
    bool testLevel = false;
    base::Random random{1};
    /// Seconds, to measure a step that comes without a length. Without a clock such a step is skipped.
    std::function<double()> clock;
};

} // namespace world
