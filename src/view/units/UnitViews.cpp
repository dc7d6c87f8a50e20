/*
 * Gives each unit a binding, which joins it to a pooled graphic, an optional voice and the views
 * of its weapons. add() builds the binding, update() drives the graphics and then sorts the ground
 * layer, layDown() moves a dead unit's graphic to another layer, and remove() returns the graphic
 * to its pool. A unit without a graphic still has a binding, so the graphic must be tested for
 * null wherever it is used.
 */
#include "view/units/UnitViews.h"

#include "view/units/UnitHelicopterGeneric.h"
#include "view/units/UnitInfantryGeneric.h"
#include "world/units/Unit.h"

namespace view {
namespace {

/// A unit that enters above this height is flying.
constexpr double MAX_GROUND_HEIGHT = 0.5;

// The rotor decides between the two vehicle views: MH6 names one and becomes a helicopter, while
// SU25 names none and gets the plain vehicle view, although it flies.
std::unique_ptr<UnitGeneric> makeGraphic(const data::UnitInfo& info, const std::optional<VehicleLook>& look,
                                         Effects& effects) {
    if (!look)
        return std::make_unique<UnitInfantryGeneric>(info.graphics);
    if (look->rotor.empty())
        return std::make_unique<UnitTechnicsGeneric>(*look, effects);
    return std::make_unique<UnitHelicopterGeneric>(*look, effects);
}

} // namespace

void UnitViews::add(world::Unit& unit) {
    Binding binding{&unit, takeGraphic(unit)};
    if (unit.info().graphics.view == data::UnitViewKind::UsaInfantry)
        binding.voice.emplace(unit);
    // The handlers of a weapon view capture its `this`. Held by pointer, the views keep their
    // addresses when `_bindings` grows or closes a gap.
    for (const auto& weapon : unit.getWeapons())
        binding.weapons.push_back(makeWeaponView(*weapon, _effects));
    _bindings.push_back(std::move(binding));
}

UnitGeneric* UnitViews::takeGraphic(world::Unit& unit) {
    const data::UnitInfo& info = unit.info();
    const std::optional<VehicleLook> look = vehicleLookOf(info);
    if (!look && info.graphics.view != data::UnitViewKind::UnitInfantryGeneric)
        return nullptr;
    // A unit at exactly 0.5 still counts as on the ground, while a strike aircraft goes to the air
    // layer even from height 0.
    const bool flying = isStrikeAircraft(info) || unit.position().z > MAX_GROUND_HEIGHT;
    display::Container& layer = _effects.layers()[flying ? Layer::Air : Layer::GroundUnits];
    // The pools are keyed by the address of the info, so a reused graphic was built from the same
    // row.
    UnitGeneric& graphic = _pools[&info].take(layer, [&] { return makeGraphic(info, look, _effects); });
    graphic.init(unit);
    // A unit may join during a pause, when no frame will put it in its place.
    graphic.update();
    return &graphic;
}

// The binding stays in the list, so update() goes on fading the body until remove() is called.
void UnitViews::layDown(const world::Unit& unit) {
    if (const auto binding = find(unit); binding != _bindings.end() && binding->graphic)
        _effects.layers()[binding->graphic->deathLayer()].adopt(*binding->graphic);
}

// An unknown unit is ignored. The unit must still exist here, since its info finds the pool.
void UnitViews::remove(const world::Unit& unit) {
    const auto binding = find(unit);
    if (binding == _bindings.end())
        return;
    if (UnitGeneric* graphic = binding->graphic) {
        graphic->release();
        _pools[&unit.info()].putAway(*graphic);
    }
    _bindings.erase(binding);
}

void UnitViews::releaseAll() {
    for (const Binding& binding : _bindings)
        if (binding.graphic)
            binding.graphic->release();
    // Destroying the bindings also ends the voices and the weapon views, and with them any looped
    // shot sound.
    _bindings.clear();
}

void UnitViews::update() {
    for (const Binding& binding : _bindings)
        if (binding.graphic)
            binding.graphic->update();
    settleDepthOrder();
}

std::vector<UnitViews::Binding>::iterator UnitViews::find(const world::Unit& unit) {
    return std::ranges::find(_bindings, &unit, &Binding::unit);
}

// The cast is unchecked, so every child of the ground layer must be a UnitGeneric. Sorting comes
// after the updates to use the depths of this frame.
void UnitViews::settleDepthOrder() {
    const auto depthOf = [](const display::DisplayObject& child) {
        return static_cast<const UnitGeneric&>(child).zDepth();
    };
    _effects.layers()[Layer::GroundUnits].sortChildren(
        [&](const auto& lower, const auto& upper) { return depthOf(lower) < depthOf(upper); });
}

} // namespace view
