/*
 * Finds targets for a unit's weapons, steps them, and works out what hits, healing and recon marks
 * do to the unit. An idle weapon may look for an enemy just before its own step, so a find is
 * there for it at once. A unit that cannot shoot on the move stops while its weapon is busy and
 * drives on afterwards. Damage passes through cover, vulnerability and armour before `setHealth`
 * stores the result.
 */
#include "world/Factory.h"
#include "world/World.h"
#include "world/units/Unit.h"

namespace world {

namespace {

/// A unit on the road looks around only now and then; one at a deploy location does in every step.
constexpr double SEARCHES_PER_SECOND = 0.5;
constexpr double HEALING_DELAY_SECONDS = 5;
constexpr double HEALED_SHARE_PER_SECOND = 0.1;

} // namespace

Weapon& Unit::addWeapon(const data::WeaponInfo& info) {
    Weapon& weapon = *_weapons.emplace_back(Factory::CreateWeapon(info, *this));
    if (_side == Side::Defender && _net != 0)
        weapon.applySkills(_world.skills(), _net);
    return weapon;
}

const Weapon* Unit::gun() const {
    return (_info.turret || _traits.alwaysTurret) && !_weapons.empty() ? _weapons.front().get() : nullptr;
}

// Weapons added before this call keep the skills they had, since `addWeapon` reads `_net` only
// when it creates one.
void Unit::followOrdersOnly(int net) {
    _net = net;
    _autoCaptureTarget = false;
    _moveShot = true;
}

void Unit::setManualAimMode(bool manual) {
    _autoCaptureTarget = !manual;
    for (const auto& weapon : _weapons)
        weapon->setEnabled(!manual);
    _world.manualAim.emit(*this, manual);
}

Side Unit::enemySide() const {
    if (_side == Side::Defender)
        return Side::Attacker;
    return _side == Side::Attacker ? Side::Defender : Side::Unknown;
}

void Unit::stepWeapons(double deltaTime) {
    for (const auto& weapon : _weapons) {
        if (wantsTarget(*weapon, deltaTime))
            searchTarget(*weapon);
        weapon->iteration(deltaTime);
        // A shot can hit at once, and what follows from the hit can kill or replace the shooter.
        if (!_inWorld || !isLive())
            return;
        if (_moveShot)
            continue;
        const bool idle = weapon->state() == WeaponState::Idle;
        // `_idle` still holds the earlier state here, so a unit without a turret turns only at the
        // moment it starts to engage.
        if (!idle && _idle && weapon->target() && !gun())
            face(weapon->target()->position());
        setIdle(idle);
    }
}

bool Unit::wantsTarget(const Weapon& weapon, double deltaTime) const {
    if (!_autoCaptureTarget || weapon.state() != WeaponState::Idle || weapon.hasTarget())
        return false;
    // The threshold grows with the step, being 0.01 for 0.02 seconds, so the rate of searches does
    // not depend on the frame rate.
    if (!_location && _world.random().nextNumber() >= SEARCHES_PER_SECOND * deltaTime)
        return false;
    return _side == Side::Defender || (_side == Side::Attacker && inBounds());
}

void Unit::searchTarget(Weapon& weapon) {
    TargetSearch& search = _world.search();
    const TargetQuery ground{.from = position(),
                             .range = weapon.range(),
                             .side = enemySide(),
                             .armorPiercing = weapon.armorPiercing(),
                             .onlyForward = _info.fireForward,
                             .onlyBack = _info.fireBack && !_traits.marksTargets,
                             .onlyAir = weapon.info().airOnly,
                             .me = this};
    Unit* found = nullptr;
    if (_traits.marksTargets) {
        found = search.searchUnspotted(ground);
    } else {
        // A separate anti-air range gets the first look, without the limits on direction. The
        // ordinary search follows only if that finds nothing.
        if (const double range = weapon.info().antiAirRange; range > 0)
            found = search.searchTarget({.from = position(),
                                         .range = range,
                                         .side = ground.side,
                                         .armorPiercing = ground.armorPiercing,
                                         .onlyAir = true,
                                         .me = this});
        if (!found)
            found = search.searchTarget(ground);
    }
    if (!found)
        return;
    // The signal below belongs to the searching unit and carries the one it found.
    weapon.setTarget(found->shared_from_this());
    (_traits.marksTargets ? marked : spot).emit(*found);
}

void Unit::setIdle(bool idle) {
    if (std::exchange(_idle, idle) == idle)
        return;
    if (idle) {
        unsetSpeedLimit(SpeedReason::Shooting);
        setDefaultSpeed();
        return;
    }
    // The limit keeps these units standing even if `setDefaultSpeed()` is called meanwhile. A
    // defender just has its current speed zeroed.
    if (_side != Side::Defender)
        setSpeedLimit(0, SpeedReason::Shooting);
    setSpeed(0);
}

Position3D Unit::getFuturePosition(double deltaTime) {
    if (_moveShot || !path() || _weapons.empty())
        return Target::getFuturePosition(deltaTime);
    // The weapon's delay is taken off first: for 5 seconds ahead, a delay of 2 and a default speed
    // of 8, the lead is 24.
    const double busy = _weapons.front()->getEstimatedDelay();
    const double ahead = deltaTime > busy ? (deltaTime - busy) * getDefaultSpeed() : deltaTime * currentSpeed();
    return path()->getPoint(distanceFromStart() + ahead);
}

void Unit::hit(double damage, double armorPiercing) {
    if (_location && _world.random().nextNumber() < Location::PROTECTION)
        return;
    damage *= _vulnerability;
    // The share is squared: piercing 50 against armour 100 turns 80 damage into 20.
    if (armorPiercing < _armor)
        damage *= (armorPiercing / _armor) * (armorPiercing / _armor);
    setHealth(_health - damage);
}

void Unit::heal(double deltaTime, double skippedTime) {
    if (!_traits.healsItself || !isLive() || _health >= _maxHealth)
        return;
    // A factor of 20 shortens the wait from 5 to 4 seconds and raises healing from 10 to 12
    // percent of full health a second.
    const double boost = _curingFactor / 100;
    if (elapsedTime() + skippedTime - _lastDamageTime <= HEALING_DELAY_SECONDS * (1 - boost))
        return;
    const double amount = HEALED_SHARE_PER_SECOND * _maxHealth * (deltaTime + skippedTime) * (1 + boost);
    setHealth(_health + amount);
    _world.heal.emit(amount);
}

void Unit::mark(double visibilityFactor, double seconds, double vulnerability) {
    _visibility *= visibilityFactor;
    _visibilityTime = seconds;
    _vulnerability = vulnerability;
}

void Unit::stepMark(double deltaTime) {
    if (!isSpotted())
        return;
    _visibilityTime -= deltaTime;
    if (_visibilityTime > 0)
        return;
    _visibilityTime = 0;
    // Returning to the table's value clears the effect of several compounded marks at once.
    _visibility = _info.visibility;
    _vulnerability = 1;
}

} // namespace world
