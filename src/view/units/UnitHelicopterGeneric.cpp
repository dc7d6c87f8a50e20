/*
 * Adds a rotor and a ground shadow to the vehicle view. Both are shown from init until the
 * helicopter has died and finished its inertial time, when update hides them and sets off the
 * crash; release hides them in any case.
 */
#include "view/units/UnitHelicopterGeneric.h"

#include "media/pictures/TexturesAsset.h"
#include "view/Projection.h"
#include "world/units/Unit.h"

namespace view {
namespace {

constexpr double SHADOW_HEIGHT = 0.2;

} // namespace

UnitHelicopterGeneric::UnitHelicopterGeneric(const VehicleLook& look, Effects& effects)
    : UnitTechnicsGeneric(look, effects), _rotor(addPart(look.rotor)),
      _shadow(effects.layers()[Layer::BackgroundDynamic].add<display::Image>(media::gameTexture(SHADOW_REGION))) {
    _shadow.centerPivot();
    _shadow.setSize(look.shadowSize.x, look.shadowSize.y);
}

void UnitHelicopterGeneric::init(world::Unit& unit) {
    UnitTechnicsGeneric::init(unit);
    setFlying(true);
}

void UnitHelicopterGeneric::update() {
    UnitTechnicsGeneric::update();
    const world::Unit& helicopter = unit();
    if (helicopter.isLive() || helicopter.relativeInertialElapsedTime() < 1) {
        _rotor.goTo(0, helicopter.elapsedTime());
        // Follows x and y alone; the height is fixed, so the shadow stays low while the helicopter
        // climbs.
        _shadow.setPosition(Projection::toMap({helicopter.position().x, helicopter.position().y, SHADOW_HEIGHT}));
    } else if (_rotor.visible()) {
        setFlying(false);
        explode(_look.crash);
    }
}

void UnitHelicopterGeneric::release() {
    setFlying(false);
    UnitTechnicsGeneric::release();
}

void UnitHelicopterGeneric::setFlying(bool flying) {
    _rotor.setVisible(flying);
    _shadow.setVisible(flying);
}

} // namespace view
