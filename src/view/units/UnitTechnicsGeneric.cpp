/*
 * Shows a unit with an engine: its body, turret, motor sound and exhaust, and its wreck after
 * death. One graphic may serve several units in turn, so init() must undo what the last one left
 * behind and release() must cut the ties to it. Between the two, update() copies the state of the
 * world onto the parts and goes over to burn() once the unit is dead.
 */
#include "view/units/UnitTechnicsGeneric.h"

#include "world/units/Unit.h"

namespace view {
namespace {

/// Takes away three quarters of the brightness. Subtracting as much would leave a flat black shape.
constexpr display::Rgb BURNT = 0x404040;
/// The wreck fades over this last share of its time on the field.
constexpr double FADE_SHARE = 0.25;

} // namespace

// Members are set up in the order of their declaration, so `_look` is complete by the time
// `_exhaust` receives it.
UnitTechnicsGeneric::UnitTechnicsGeneric(const VehicleLook& look, Effects& effects)
    : UnitGeneric(SpotMarker::VEHICLE), _look(look), _effects(effects), _body(addPart(look.body)),
      _turret(look.turret.empty() ? nullptr : &addPart(look.turret)), _motor(look.motor),
      _exhaust(_look, effects.particles()) {
    _body.setVisible(!look.bodyHidden);
}

void UnitTechnicsGeneric::init(world::Unit& unit) {
    UnitGeneric::init(unit);
    if (_look.bodyOnTop)
        bringToFront(_body);
    // Without this reset a reused graphic would neither explode nor blacken at its next death.
    _burned = false;
    setHullColor(display::WHITE);
    setAlpha(1);
    _exhaust.start();
    // reportFirstKill() dereferences the pilot lines, so it is connected only where they exist.
    if (_look.pilotLines)
        _firstKill = unit.kill.connect([this](const world::KillRecord& kill) { reportFirstKill(kill); });
}

void UnitTechnicsGeneric::update() {
    UnitGeneric::update();
    turnParts();
    _motor.follow(unit());
    _exhaust.follow(unit());
    if (!unit().isLive())
        burn();
}

void UnitTechnicsGeneric::release() {
    // The handler captures `this`; left connected, it would report the old unit's kill through a
    // graphic that has moved on.
    _firstKill.disconnect();
    _exhaust.stop();
    _motor.reset();
    UnitGeneric::release();
}

void UnitTechnicsGeneric::turnParts() {
    const bool empty = !_look.emptyBody.empty() && unit().restSpawnUnits() == 0;
    // The clip is set only when the state changes. init() leaves the flag alone, so a graphic put
    // away with the empty body gets its full one back here.
    if (std::exchange(_showsEmptyBody, empty) != empty)
        _body.setAnimation(empty ? _look.emptyBody : _look.body);

    const double heading = unit().position().getAlpha();
    _body.goTo(heading + unit().spinZ());
    // A burnt turret stays at its last angle. As burn() runs after this, the turret still turns in
    // the update that finds the unit dead.
    if (_turret && !_burned) {
        // A unit of an unarmed wave keeps its turret, which then faces ahead.
        const world::Weapon* gun = unit().gun();
        _turret->goTo(heading + (gun ? gun->position().getAlpha() : 0));
    }
}

void UnitTechnicsGeneric::burn() {
    // The exchange lets the tint and the explosion happen once, while the alpha below is set anew
    // at each update.
    if (!std::exchange(_burned, true)) {
        setHullColor(BURNT);
        explode(_look.explosion);
    }
    setAlpha(fadeOfTheDead(FADE_SHARE));
}

void UnitTechnicsGeneric::setHullColor(display::Rgb color) {
    _body.setColor(color);
    if (_turret)
        _turret->setColor(color);
}

void UnitTechnicsGeneric::explode(const ExplosionClip* clip) {
    if (clip)
        _effects.addAnimation(*clip, position());
}

void UnitTechnicsGeneric::reportFirstKill(const world::KillRecord& kill) {
    playRadio(radio::pilotLine(*_look.pilotLines, kill), unit().position(), media::BroadcastMode::Stack);
    _firstKill.disconnect();
}

} // namespace view
