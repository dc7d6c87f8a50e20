/*
 * Ages a shot step by step and settles its impact. iteration() lets the subclass's fly() move the
 * shot, and the first true from fly() leads to hitTarget(). That strikes the live victims in the
 * blast one by one, gathers the kills in a single KillRecord and reports them once per shot,
 * before the projectile announces its own removal.
 */
#include "world/projectiles/Projectile.h"

#include "world/Factory.h"
#include "world/World.h"

#include <algorithm>

namespace world {

namespace {

constexpr std::string_view WIDE_BLAST_CODE = "RpgHEAA";
constexpr double WIDE_BLAST_FACTOR = 1.5;

bool isTrainingTarget(const Unit& unit) {
    return unit.code() == "TerroristTargetMale" || unit.code() == "TerroristTargetVehicle";
}

} // namespace

Projectile::Projectile(Shot shot, const Position3D& position, double speed, double expectedSeconds)
    : _position(position), _speed(speed), _shot(std::move(shot)), _expectedSeconds(expectedSeconds) {}

void Projectile::iteration(double deltaTime) {
    if (_spent)
        return;
    _elapsed += deltaTime;
    if (fly(deltaTime))
        hitTarget();
}

void Projectile::hitTarget() {
    // From here on iteration() returns at once, so fly() is not called again and the shot cannot
    // hit twice.
    _spent = true;
    Unit& shooter = *_shot.shooter;
    World& world = shooter.world();
    // A radius of 4 grows to 6 for the wide blast code and stays 4 for the others.
    const double radius = _shot.radius * (code() == WIDE_BLAST_CODE ? WIDE_BLAST_FACTOR : 1);
    const auto& victims = world.search().searchVictims(_position, radius, _shot.armorPiercing, info().multiTarget);
    // A shot books its kills even when its shooter has been sold, upgraded away or killed while it flew. Settled
    // first: the money for a kill can pay for a queued upgrade that replaces the shooter.
    const bool counts = shooter.side() == Side::Defender;
    KillRecord record{.target = &shooter, .acckey = killCategory(), .manual = _shot.manual};

    for (std::size_t i = 0; i < victims.size(); ++i) {
        Unit& victim = *victims[i];
        record.victim = &victim;
        // strike() pays for an attacker that is dead after the hit, so one that was dead before
        // must be passed over or it would be paid for again.
        if (!victim.isInWorld() || !victim.isLive())
            continue;
        strike(victim);
        if (counts && !victim.isLive() && !isTrainingTarget(victim))
            countKill(victim, record);
    }
    if (record.killed > 0) {
        shooter.kill.emit(record);
        world.unitKill.emit(record);
    }
    world.projectileRemove.emit(*this);
    removed.emit();
}

void Projectile::strike(Unit& victim) {
    World& world = victim.world();
    victim.hit(_shot.damage, _shot.armorPiercing);
    constexpr auto STUN = data::SpecialSkillKind::Stun;
    // The chance is a percentage: 25 stuns when the draw is below 0.25. At 0 the test stops early
    // and uses up no random number.
    if (_shot.stunChance > 0 && world.random().nextNumber() < _shot.stunChance / 100.0 && !victim.hasSpecialSkill(STUN))
        victim.applySpecialSkill(Factory::getSpecialSkill(STUN, victim));
    if (!victim.isLive() && victim.side() == Side::Attacker) {
        const int money = world.killMoney(victim);
        world.addCache(money);
        world.money.emit(money);
    }
}

void Projectile::countKill(const Unit& victim, KillRecord& record) const {
    ++record.killed;
    record.bosses += victim.info().boss;
    record.infantrykills += victim.kind() == data::UnitKind::TerroristInfantry;
    record.vehiclekills += victim.kind() == data::UnitKind::TerroristVehicle;
    record.tankkills += victim.kind() == data::UnitKind::TerroristTank;
    if (victim.side() == Side::Civil) {
        // A civilian also counts in `killed`, but brings no money, since strike() pays for
        // attackers only.
        ++record.civilian;
        victim.world().addCache(-CIVIL_KILL_PENALTY);
    }
}

int Projectile::killCategory() const {
    const Unit& shooter = *_shot.shooter;
    // The first match wins. A shooter on a location is booked under that location's line even when
    // the shot was manual; 0 is left for manual shots without a location, and -1 for a shooter
    // whose skill is 0.
    if (shooter.location())
        return data::lineOf(shooter.location()->skill());
    if (_shot.manual)
        return 0;
    if (shooter.skill() == data::NET_ARTILLERY)
        return data::NET_AIR_STRIKE;
    return shooter.skill() != 0 ? shooter.skill() : -1;
}

} // namespace world
