/*
 * Keeps a unit's view in step with the unit: init binds it, update copies place, depth, health and
 * marks into the view and its overlays, and release lets go. Between release and the next init
 * there is no unit, so neither update nor the fade may be called.
 */
#include "view/units/UnitGeneric.h"

#include "view/Projection.h"
#include "world/units/Unit.h"

namespace view {

UnitGeneric::UnitGeneric(std::string_view spotMarkerAnimation)
    : _healthBar(add<HealthBar>()), _lockPointer(add<LockPointer>()),
      _spotMarker(add<SpotMarker>(spotMarkerAnimation)) {}

void UnitGeneric::init(world::Unit& unit) {
    _unit = &unit;
    _healthBar.reset(unit.side());
    _lockPointer.setVisible(false);
}

void UnitGeneric::update() {
    setPosition(Projection::toMap(_unit->position()));
    _zDepth = Projection::depthOf(_unit->position());
    _healthBar.setHealth(_unit->relativeHealth());
    if (_unit->seekable())
        _lockPointer.follow(*_unit);
    if (_unit->isSpotted() && _unit->isLive())
        _spotMarker.show();
    else
        _spotMarker.hide();
}

void UnitGeneric::release() {
    _spotMarker.hide();
    _unit = nullptr;
}

// With a fade share of 0.5, a body at 0.75 of its time gets 0.25 / 0.5 = 0.5; up to 0.5 it stays
// opaque.
double UnitGeneric::fadeOfTheDead(double fadeShare) const {
    return std::clamp((1 - _unit->relativeDeathElapsedTime()) / fadeShare, 0.0, 1.0);
}

SpriteSheetClip& UnitGeneric::addPart(std::string_view animation) {
    // Taking the health bar's index puts the new part directly beneath it and over the parts added
    // before.
    return addChildAt(std::make_unique<SpriteSheetClip>(animation), *childIndex(_healthBar));
}

} // namespace view
