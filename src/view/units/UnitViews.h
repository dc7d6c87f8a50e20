#pragma once

#include "view/effects/Effects.h"
#include "view/units/UnitGeneric.h"
#include "view/units/UsaInfantry.h"
#include "view/weapons/WeaponViews.h"

#include <map>

namespace view {

/// Ties each unit of the world to its graphic, its voice and the views of its weapons, so that the world needs to know
/// none of them.
class UnitViews {
public:
    explicit UnitViews(Effects& effects) : _effects(effects) {}

    void add(world::Unit& unit);
    /// Moves the unit's graphic beneath the living.
    void layDown(const world::Unit& unit);
    void remove(const world::Unit& unit);
    /// Ends every graphic's sounds and plumes, at the end of the battle.
    void releaseAll();
    void update();

private:
    struct Binding {
        const world::Unit* unit;
        UnitGeneric* graphic;
        std::optional<UsaInfantry> voice{};
        std::vector<std::unique_ptr<WeaponView>> weapons{};
    };

    [[nodiscard]] std::vector<Binding>::iterator find(const world::Unit& unit);
    [[nodiscard]] UnitGeneric* takeGraphic(world::Unit& unit);
    void settleDepthOrder();

    Effects& _effects;
    std::vector<Binding> _bindings;
    std::map<const data::UnitInfo*, ObjectsPool<UnitGeneric>> _pools;
};

} // namespace view
