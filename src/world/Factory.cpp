/*
 * Turns table rows and kinds into units, weapons and special skills, choosing the class here so
 * that callers see only the base types. The caller owns what it gets, while weapons and skills are
 * built around a unit that must already exist.
 */
#include "world/Factory.h"

#include "world/World.h"
#include "world/specialskills/RepairTech.h"
#include "world/specialskills/Stun.h"
#include "world/weapons/WeaponKinds.h"

namespace world::Factory {

std::shared_ptr<Unit> CreateUnit(World& world, const data::UnitInfo& info, const Point3D& point,
                                 std::optional<Side> side) {
    return std::make_shared<Unit>(world, info, Position3D(point), side.value_or(info.defaultSide), traitsOf(info.kind));
}

std::unique_ptr<Weapon> CreateWeapon(const data::WeaponInfo& info, Unit& unit) {
    // Direct leaves the switch and shares the final return, which also catches a value that has no
    // case.
    switch (info.kind) {
    case data::WeaponKind::Indirect: return std::make_unique<WeaponIndirect>(info, unit);
    case data::WeaponKind::Guided: return std::make_unique<WeaponGuided>(info, unit);
    case data::WeaponKind::Air: return std::make_unique<WeaponAir>(info, unit);
    case data::WeaponKind::Detector: return std::make_unique<WeaponDetector>(info, unit);
    case data::WeaponKind::Direct: break;
    }
    return std::make_unique<WeaponDirect>(info, unit);
}

std::unique_ptr<ISpecialSkill> getSpecialSkill(data::SpecialSkillKind kind, Unit& owner) {
    if (kind == data::SpecialSkillKind::RepairTech)
        return std::make_unique<RepairTech>(owner);
    // Each kind other than RepairTech ends here. Stun draws from the battle's own generator, which
    // keeps a battle repeatable.
    return std::make_unique<Stun>(owner.world().random());
}

} // namespace world::Factory
