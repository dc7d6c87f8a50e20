#pragma once

#include "world/units/Unit.h"

/// Builds the objects of a battle from their table rows; the one place where a kind becomes a class.
namespace world::Factory {

/// The unit is not in the world until `World::addUnit`. Without a side it takes its row's.
[[nodiscard]] std::shared_ptr<Unit> CreateUnit(World& world, const data::UnitInfo& info, const Point3D& point = {},
                                               std::optional<Side> side = {});
[[nodiscard]] std::unique_ptr<Weapon> CreateWeapon(const data::WeaponInfo& info, Unit& unit);
[[nodiscard]] std::unique_ptr<ISpecialSkill> getSpecialSkill(data::SpecialSkillKind kind, Unit& owner);

} // namespace world::Factory
