/*
 * Runs a weapon through reload, idle, aiming and fire, and scales its numbers by the player's
 * skills. `advance` acts on `_state`: `reload` draws the size of the burst, `aim` runs out a
 * random aiming time, and `keepFiring` calls the kind's `fire` until the shots are gone, then
 * starts the next reload. `_reloadProgress` of 1 or more means loaded, so a weapon put back into
 * the reload with it full draws a fresh burst in its next reload step.
 */
#include "world/weapons/Weapon.h"

#include "world/World.h"

namespace world {

namespace {

/// For a mark's factors, 0 means the same as none.
double factorOrOne(const std::optional<double>& value) {
    return value.value_or(0) != 0 ? *value : 1;
}

} // namespace

WeaponStats::WeaponStats(const data::WeaponInfo& info)
    : range(info.range), damage(info.damage), prepareTime(info.prepareTime), queue(info.queue),
      visibilityMult(factorOrOne(info.visibilityMult)), visibilityTime(info.visibilityTime.value_or(0)),
      vulnerability(factorOrOne(info.vulnerability)) {}

void WeaponStats::applySkills(const data::BoughtSkills& skills, int net) {
    using enum data::Skill;
    const auto factor = [&](data::Skill skill) { return skills.factor(skill, net); };
    const auto share = [&](data::Skill skill) { return skills.value(skill, net) / 100; };

    // Factors multiply what is already there, so a second call stacks on the first; the two
    // chances are replaced instead.
    range *= factor(Range);
    damage *= factor(Dmg);
    queue = {base::toInt(queue.min * factor(Queue)), base::toInt(queue.max * factor(Queue))};
    prepareTime *= factor(Reload) * (1 - share(ReloadAndRadius));
    criticalStrikeChance = base::toInt(skills.value(CtChance, net));
    piercingFactor *= factor(Piercing);
    stunChance = base::toInt(skills.value(StunChance, net));
    explosionFactor *= factor(RadiusExpl) * (1 + share(ReloadAndRadius));
    aimTimeFactor *= 1 - share(AimTime);
    if (net != data::NET_RECON)
        return;
    prepareTime *= factor(ReloadTimeLive) * factor(ReloadTimeTech);
    visibilityTime *= factor(TimeLive) * factor(TimeTech);
    visibilityMult *= factor(VisLive) * factor(VisTech);
    vulnerability *= factor(VulnLive) * factor(VulnTech);
}

Weapon::Weapon(const data::WeaponInfo& info, Unit& unit) : _info(info), _unit(unit), _stats(info) {
    // This draws from the world's random numbers, so the unit must already be able to give its
    // world.
    restartAim();
}

base::Random& Weapon::random() const {
    return _unit.world().random();
}

void Weapon::applySkills(const data::BoughtSkills& skills, int net) {
    _stats.applySkills(skills, net);
    if (_stats.aimTimeFactor != 1)
        restartAim();
}

void Weapon::setTarget(std::shared_ptr<Target> target) {
    // A change of target in mid-fire costs such a weapon a full reload; others keep their full
    // progress and need just one reload step.
    if (_state == WeaponState::Fire && _info.aimIfLost && target != _target)
        _reloadProgress = 0;
    // This must come before the target is stored: for a unit that captures targets by itself,
    // `enterReload` clears `_target`.
    enterReload();
    _target = std::move(target);
}

void Weapon::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled)
        enabledChanged.emit(enabled);
}

void Weapon::free() {
    standDown();
    _target.reset();
}

void Weapon::setState(WeaponState state) {
    // The new state is in place before the signal goes out, and a repeated Idle emits nothing.
    if (std::exchange(_state, state) != state && state == WeaponState::Idle)
        idle.emit();
}

void Weapon::advance(double deltaTime) {
    // Without shots left a disabled weapon falls through, which lets its reload finish.
    if (!_enabled && _shotsLeft > 0) {
        _shotNumber = 1;
        standDown();
        return;
    }
    if (_info.rotateSpeed > 0 && _unit.autoCaptureTarget())
        turnTurret(deltaTime);
    switch (_state) {
    case WeaponState::Idle:
        // `free` can break off a reload; it resumes here with the progress already made.
        if (_reloadProgress < 1) {
            enterReload();
        } else if (hasTarget()) {
            setState(WeaponState::Aiming);
            aiming.emit();
        }
        break;
    case WeaponState::Prepare: reload(deltaTime); break;
    case WeaponState::Aiming: aim(deltaTime); break;
    case WeaponState::Fire: keepFiring(deltaTime); break;
    }
}

void Weapon::turnTurret(double deltaTime) {
    const double current = _mount.getAlpha();
    // Without a valid target the turret holds its heading while aiming or firing, and otherwise
    // turns back to 0.
    double wanted = _state == WeaponState::Aiming || _state == WeaponState::Fire ? current : 0;
    if (hasTarget())
        wanted = Position3D::normalizeAlpha(_unit.position().getDeviationTo(_target->position()));
    if (wanted == current)
        return;
    // Headings compare as plain numbers, so a turret never swings through straight behind.
    const double step = _info.rotateSpeed * deltaTime;
    _mount.setAlphaTau(std::abs(wanted - current) < step ? wanted : current + std::copysign(step, wanted - current));
}

void Weapon::enterReload() {
    setState(WeaponState::Prepare);
    if (_unit.autoCaptureTarget())
        _target.reset();
}

void Weapon::reload(double deltaTime) {
    _reloadProgress += _stats.prepareTime > 0 ? deltaTime / _stats.prepareTime : 1;
    if (_reloadProgress < 1)
        return;
    _shotsLeft = base::toInt(std::round(random().nextBetween(_stats.queue.min, _stats.queue.max)));
    _shotNumber = 1;
    setState(WeaponState::Idle);
}

void Weapon::aim(double deltaTime) {
    if (!hasTarget()) {
        _aimProgress = 0;
        setState(WeaponState::Idle);
        return;
    }
    _aimProgress += _aimingTime > 0 ? deltaTime / _aimingTime : 1;
    if (_aimProgress >= 1) {
        // Time carried over from an earlier burst must not count towards this one.
        _carryOverTime = 0;
        setState(WeaponState::Fire);
    }
}

void Weapon::keepFiring(double deltaTime) {
    if (!hasTarget()) {
        // The shots left stay loaded, as `_reloadProgress` is still full; only the aim starts
        // over.
        restartAim();
        setState(WeaponState::Idle);
    } else if (_shotsLeft > 0) {
        fire(deltaTime);
    }
    if (_shotsLeft > 0)
        return;
    noAmmo.emit();
    _reloadProgress = 0;
    enterReload();
    restartAim();
}

void Weapon::restartAim() {
    _aimProgress = 0;
    _aimingTime = random().nextBetween(_info.aimTime.min, _info.aimTime.max) * _stats.aimTimeFactor;
}

int Weapon::spendShot() {
    --_shotsLeft;
    return _shotNumber++;
}

double Weapon::getEstimatedDelay() const {
    // Six shots at a rate of 3 take 2 seconds; with half of a 1-second aim still to come, the
    // result is 2.5.
    const double burst = _shotsLeft / _info.fireRate;
    if (_state == WeaponState::Aiming)
        return _aimingTime * (1 - _aimProgress) + burst;
    return _state == WeaponState::Fire ? burst : 0;
}

Position3D Weapon::getAbsolutePosition(bool levelled) const {
    const Position3D& carrier = _unit.position();
    if (!levelled)
        return carrier.transformedSum(_mount);
    const double heading = carrier.getAlpha() + _mount.getAlpha();
    Position3D muzzle(carrier.point());
    // The mount's offset is swung by this heading. A weapon without a turning turret swings it
    // with the unit alone, though the muzzle then faces the full heading.
    muzzle.setAlphaTau(_info.rotateSpeed > 0 ? heading : carrier.getAlpha());
    muzzle.moveTo(muzzle.transformedSumVector(_mount));
    muzzle.setAlphaTau(heading);
    return muzzle;
}

} // namespace world
