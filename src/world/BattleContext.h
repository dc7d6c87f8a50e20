#pragma once

#include "base/Random.h"
#include "data/tables/Tables.h"

#include <functional>
#include <set>
#include <string>

namespace world {

/// The numbers are those of the saves and the level files.
enum class Difficulty { Easy = 1, Normal = 2, Hard = 3 };

using UnitCodes = std::set<std::string, std::less<>>;

/// All that a battle knows of the program around it. The same context and the same orders give the same battle.
struct BattleContext {
    const data::Tables& tables;
    data::BoughtSkills skills;
    Difficulty difficulty = Difficulty::Normal;
    /// Enemy kinds that the player has met; any other is announced once and joins them.
    UnitCodes knownEnemies;
    /// A test level announces no enemies.
    bool testLevel = false;
    base::Random random{1};
    /// Seconds, to measure a step that comes without a length. Without a clock such a step is skipped.
    std::function<double()> clock;
};

} // namespace world
