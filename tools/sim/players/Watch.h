#pragma once

#include "levels/Orders.h"

/// What a scripted player reads off the screen.
namespace sim {

/// The living attackers inside the field.
[[nodiscard]] std::vector<const world::Unit*> visibleEnemies(const world::World& world);

/// 0 at the start of the unit's road, 1 at its end.
[[nodiscard]] double progressOf(const world::Unit& unit);

/// Where a strike launched now would do the most good, if that is worth the wait for the next one.
[[nodiscard]] std::optional<world::Point3D> findStrikePoint(const world::World& world, levels::StrikeVariant variant);

} // namespace sim
