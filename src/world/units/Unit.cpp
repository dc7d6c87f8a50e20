/*
 * Carries a unit from its creation through its steps and its death to its removal. Each step emits
 * signals, moves the unit and then branches on health: the living act and fight, while the dead
 * slide, fall or lie until their time is up. Damage and healing go through `setHealth`, which at
 * zero starts the death. Speed limits are kept per reason, so one cause of stopping can end while
 * another still holds.
 */
#include "world/units/Unit.h"

#include "world/Factory.h"
#include "world/World.h"

#include <algorithm>

namespace world {

namespace {

/// The length of a slide, as a share of what the vehicle would have driven in that time.
constexpr double SLIDE_SHARE = 0.55;
constexpr double SLOWEST_SPIN_SHARE = 0.5;

} // namespace

// Members are set in the order of their declaration, so `_maxHealth` can copy the scaled
// `_health`. No shared pointer owns the unit yet, so nothing called from here may use
// `shared_from_this`.
Unit::Unit(World& world, const data::UnitInfo& info, const Position3D& position, Side side, const UnitTraits& traits)
    : Target(position),
      _health(side == Side::Defender ? info.hp : base::toInt(info.hp * data::hitPointFactor(world.difficulty()))),
      _visibility(info.visibility), _armor(info.armor), _world(world), _info(info), _side(side), _net(info.net),
      _moveShot(info.moveShot), _traits(traits), _maxHealth(_health) {
    setDefaultSpeed(info.speed);
    if (info.collision)
        _spacing.emplace(*info.collision);
    Position3D mount({info.mount.x, info.mount.y, info.mount.z});
    mount.setAlphaTau(base::toRadians(info.mount.rotationDegrees));
    for (const data::WeaponInfo* weapon : info.weapons)
        addWeapon(*weapon).setPosition(mount);
    for (const data::SpecialSkillKind skill : info.specialSkills)
        applySpecialSkill(Factory::getSpecialSkill(skill, *this));
}

Unit::~Unit() = default;

bool Unit::inBounds() const {
    return _inWorld && _world.targetInBounds(*this);
}

void Unit::iteration(double deltaTime) {
    if (!std::exchange(_hasStepped, true))
        firstIteration.emit();
    // The limited value overwrites `_defaultSpeed`, which recovers after the limit goes because
    // the schedule is read anew in each step.
    if (_speedSchedule)
        setDefaultSpeed(std::min(_speedSchedule->getSpeed(elapsedTime()), std::ranges::min(_speedLimits)));
    stepped.emit(deltaTime);
    Target::iteration(deltaTime);
    if (isLive())
        stepAlive(deltaTime);
    else
        stepDead(deltaTime);
    stepMark(deltaTime);
}

void Unit::stepAlive(double deltaTime) {
    if (_side == Side::Defender || _side == Side::Attacker || _side == Side::Civil) {
        if (isAtPathEnd()) {
            if (_side == Side::Attacker)
                _world.setGuard(_world.guard() - _info.guardPoints);
            _world.removeUnit(*this);
            return;
        }
        if (_spacing && !(_carrier && _carrier->isUnloading()))
            _spacing->iteration(*this, deltaTime);
    }
    if (_carrier)
        _carrier->iteration(*this, deltaTime);
    // The loop uses an index and a fresh size, so a skill that adds another during its step does
    // not invalidate it.
    if (!_info.specialSkills.empty())
        for (std::size_t i = 0; i < _specialSkills.size(); ++i)
            _specialSkills[i]->iteration(deltaTime);
    stepWeapons(deltaTime);
    if (_traits.healsItself)
        heal(deltaTime);
}

void Unit::stepDead(double deltaTime) {
    const double time = deathElapsedTime();
    if (time > _traits.removalSeconds) {
        _world.removeUnit(*this);
        return;
    }
    if (_defaultSpeed <= 0 || !_traits.inertial)
        return;
    const double momentum = std::max(0.0, 1 - relativeInertialElapsedTime());
    if (!_traits.air) {
        setSpeed(_defaultSpeed * momentum);
    } else if (momentum > 0) {
        _spinZ += _traits.spinSpeed * deltaTime * std::max(momentum, SLOWEST_SPIN_SHARE);
        // The forward speed stays while gravity adds a downward one, so the speed along the path
        // is the hypotenuse of both.
        setSpeed(std::hypot(_defaultSpeed, DeathPath::G * time));
    } else {
        setSpeed(0);
    }
}

double Unit::relativeInertialElapsedTime() const {
    return _traits.inertialSeconds > 0 ? deathElapsedTime() / _traits.inertialSeconds : 1;
}

void Unit::setHealth(double value) {
    value = std::clamp(value, 0.0, _maxHealth);
    // The dead are turned away here, so a body can neither heal nor die twice.
    if (value == _health || !isLive())
        return;
    // Time is cut to whole seconds: a hit at 7.9 counts from 7, which brings healing forward by up
    // to a second.
    if (value < _health)
        _lastDamageTime = std::trunc(elapsedTime());
    _health = value;
    const int level = base::toInt(HEALTH_QUANTIZER * _health / _maxHealth);
    if (std::exchange(_healthLevel, level) != level)
        healthChanged.emit();
    if (value == 0)
        die();
}

void Unit::die() {
    for (const auto& weapon : _weapons)
        weapon->standDown();
    // Set before the announcement, because `deathElapsedTime` counts from it.
    _deathTime = elapsedTime();
    _world.announceDeath(*this);
    startDeathMotion();
}

void Unit::startDeathMotion() {
    if (!_traits.inertial) {
        // A schedule left in place would set the body moving again in the next step.
        _speedSchedule.reset();
        setSpeed(0);
        return;
    }
    if (_traits.air) {
        // Changes this unit's own copy of the traits, so that the fall lasts as long as its height
        // demands.
        _traits.inertialSeconds = DeathPath::fallSeconds(position().z);
        _deathPath = DeathPath::fall(position(), _defaultSpeed);
    } else {
        // At speed 8 with one second of inertia the slide gets a length of 4.4. Even braking uses
        // about 4, so the body stops before the end.
        _deathPath = DeathPath::slide(position(), _traits.inertialSeconds * _defaultSpeed * SLIDE_SHARE);
    }
    setPath(PathPtr(PathPtr(), &*_deathPath)); // owns nothing: the path is a part of this unit
}

void Unit::free() {
    _location = nullptr;
    removed.emit();
    // The weapons live on with the unit, because one of them may be in the middle of the shot that led here.
    for (const auto& weapon : _weapons)
        weapon->free();
}

void Unit::setDefaultSpeed(double speed) {
    _defaultSpeed = speed;
    setSpeed(speed);
}

void Unit::setDefaultSpeed() {
    // A weapon or a repair that lets go after the death must not restart the body.
    if (isLive())
        setSpeed(getDefaultSpeed());
}

double Unit::getDefaultSpeed() const {
    return std::min(_defaultSpeed, std::ranges::min(_speedLimits));
}

void Unit::holdForRepair() {
    ++_repairHolds;
    setSpeedLimit(0, SpeedReason::Repair);
    setDefaultSpeed();
}

void Unit::releaseFromRepair() {
    if (--_repairHolds > 0)
        return;
    unsetSpeedLimit(SpeedReason::Repair);
    setDefaultSpeed();
}

void Unit::setSpawnPaths(std::shared_ptr<const PathList> lanes) {
    if (_info.spawn && lanes && !lanes->empty())
        _carrier.emplace(*_info.spawn, std::move(lanes));
}

bool Unit::hasSpecialSkill(data::SpecialSkillKind code) const {
    return std::ranges::any_of(_specialSkills, [code](const auto& skill) { return skill->getCode() == code; });
}

} // namespace world
