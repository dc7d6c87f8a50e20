/*
 * Fires the shots of each weapon kind. `ProjectileWeapon::fire` works out from `_carryOverTime`
 * how many shots fell due, lets the kind aim once through `takeAim`, then loads, creates and
 * advances the shots one by one. The direct and air kinds keep their aim in `_flight`, so the
 * shots of one step share a path and its scatter; the indirect and guided kinds work from the
 * target for each shot. The detector has its own `fire`, which marks a unit and launches nothing.
 */
#include "world/weapons/WeaponKinds.h"

#include "world/World.h"
#include "world/projectiles/ProjectileKinds.h"

namespace world {

namespace {

constexpr int DIRECT_LEAD_PASSES = 5;
/// The lead is good enough once a pass moves the flight by less than this many world units.
constexpr double LEAD_TOLERANCE = 1;
constexpr int INDIRECT_LEAD_PASSES = 3;
constexpr Point3D AIR_LAUNCH_OFFSET{120, 0, 120};
/// The one weapon whose shots fly twice as fast at aircraft.
constexpr std::string_view RPG7 = "RPG7";

} // namespace

void ProjectileWeapon::fire(double deltaTime) {
    const double overdue = _carryOverTime + deltaTime;
    // At a rate of 10 and a step of 0.25 with nothing carried over, 3 shots are due. They are
    // advanced by 0.25, 0.15 and 0.05 seconds, and -0.05 is carried over, so the next shot falls
    // due that much later.
    const int due = std::min(base::toInt(std::ceil(overdue * info().fireRate)), shotsLeft());
    _carryOverTime = overdue;
    if (due <= 0)
        return;
    _carryOverTime -= due / info().fireRate;
    takeAim();
    // A shot that hits at once can put the shooter out of action.
    for (int i = 0; i < due && state() == WeaponState::Fire; ++i) {
        auto projectile = createProjectile(loadShot());
        if (!projectile) {
            // With no shots left, `keepFiring` goes straight on to the reload.
            dropBurst();
            return;
        }
        unit().world().addProjectile(std::move(projectile)).iteration(overdue - i / info().fireRate);
        shot.emit(spendShot());
    }
}

Shot ProjectileWeapon::loadShot() const {
    const data::ProjectileInfo& projectile = *info().projectile;
    const int chance = stats().criticalStrikeChance;
    // A chance of 0 draws no random number; a chance of 25 doubles the damage for draws up to
    // 0.25.
    const bool critical = chance != 0 && random().nextNumber() <= chance / 100.0;
    return {.info = projectile,
            .shooter = unit().shared_from_this(),
            .damage = stats().damage * (critical ? 2 : 1),
            .armorPiercing = projectile.piercing * stats().piercingFactor,
            .radius = projectile.damageRange * stats().explosionFactor,
            .manual = manual()};
}

Point3D ProjectileWeapon::scatter(Point3D point, double distance) const {
    // An accuracy of 0.05 at distance 200 shifts x and y by up to 10 either way; the height is
    // kept.
    if (const double spread = info().accuracy * distance; spread > 0) {
        point.x += random().nextBetween(-spread, spread);
        point.y += random().nextBetween(-spread, spread);
    }
    return point;
}

bool ProjectileWeapon::drawVisibility() const {
    return info().visibleShare >= 1 || random().nextNumber() < info().visibleShare;
}

void WeaponDirect::takeAim() {
    Target& enemy = *target();
    const Point3D from = unit().position().transformedSumVector(position());
    Point3D to = enemy.position();
    double speed = info().projectileSpeed;
    double seconds = from.distanceCubicTo(to) / speed;
    if (info().delayCompensation) {
        if (const Unit* const enemyUnit = enemy.asUnit(); enemyUnit && enemyUnit->air() && code() == RPG7)
            speed *= 2;
        // Flight time and meeting point depend on each other, so each pass aims at where the
        // target will be after the time found last.
        for (int pass = 0; pass < DIRECT_LEAD_PASSES; ++pass) {
            to = enemy.getFuturePosition(seconds);
            const double before = std::exchange(seconds, from.distanceCubicTo(to) / speed);
            if (info().projectileSpeed * std::abs(before - seconds) < LEAD_TOLERANCE)
                break;
        }
    }
    _flight = {.from = from, .to = scatter(to, from.distanceCubicTo(to)), .speed = speed, .expectedSeconds = seconds};
}

std::unique_ptr<Projectile> WeaponDirect::createProjectile(Shot shot) {
    shot.visible = drawVisibility();
    return std::make_unique<ProjectileDirect>(std::move(shot), _flight);
}

std::optional<BallisticSolution> WeaponIndirect::solve(const Point3D& to) const {
    const Point3D from = getAbsolutePosition();
    // The 45-degree arc sets its own speed, so it serves weapons without a fixed one and always
    // finds a solution.
    return info().projectileSpeed > 0 ? solveBySpeed(from, to, info().projectileSpeed) : solveByAngle(from, to);
}

std::unique_ptr<Projectile> WeaponIndirect::createProjectile(Shot shot) {
    Point3D to = target()->position();
    auto solution = solve(to);
    // The same refinement as for direct shots, but a pass that finds the point out of reach ends
    // the search with no projectile.
    for (int pass = 0; solution && pass < INDIRECT_LEAD_PASSES; ++pass) {
        to = target()->getFuturePosition(solution->seconds);
        solution = solve(to);
    }
    if (!solution)
        return nullptr;
    return std::make_unique<ProjectileIndirect>(std::move(shot), getAbsolutePosition(true), to, *solution);
}

std::unique_ptr<Projectile> WeaponGuided::createProjectile(Shot shot) {
    shot.visible = drawVisibility();
    shot.stunChance = stats().stunChance;
    const Position3D from = getAbsolutePosition();
    if (shot.info.kind == data::ProjectileKind::SelfGuided)
        return std::make_unique<ProjectileSelfGuided>(std::move(shot), from, target(), info().projectileSpeed);
    return std::make_unique<ProjectileGuided>(std::move(shot), from, target(), info().projectileSpeed);
}

void WeaponAir::takeAim() {
    const double distance = AIR_LAUNCH_OFFSET.length();
    // The launch point keeps a fixed offset, so no passes are needed: about 170 units at speed 170
    // with a delay of 1 take 2 seconds.
    const double seconds = distance / info().projectileSpeed + info().delay;
    _flight = {.from = target()->position() + AIR_LAUNCH_OFFSET,
               .to = scatter(target()->getFuturePosition(seconds), distance),
               .speed = info().projectileSpeed,
               .expectedSeconds = seconds,
               .delay = info().delay};
}

std::unique_ptr<Projectile> WeaponAir::createProjectile(Shot shot) {
    return std::make_unique<ProjectileDirect>(std::move(shot), _flight);
}

void WeaponDetector::fire(double /*deltaTime*/) {
    // Spent even when the target is no unit, so the burst still runs out. One shot goes in each
    // step, whatever the rate of fire.
    spendShot();
    Unit* const enemy = target()->asUnit();
    if (!enemy)
        return;
    enemy->mark(stats().visibilityMult, stats().visibilityTime, stats().vulnerability);
    unit().world().detect.emit({unit().position(), enemy->getFuturePosition(Detection::SEEK_SECONDS)});
}

} // namespace world
