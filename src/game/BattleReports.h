#pragma once

#include "base/Connection.h"
#include "services/Analytics.h"

namespace world {
class World;
}

/// What a battle tells the player's statistics and the usage reports.
namespace game::BattleReports {

/// Books the world's events in the statistics and achievements for as long as the connections are kept.
[[nodiscard]] base::Connections follow(world::World& world);

/// Books a battle that has just been won or lost.
void bookGameOver(const world::World& world);

/// Reports how the battle ended or was left.
void trackGameover(const world::World& world, services::GameoverReport::Reason reason);

} // namespace game::BattleReports
