/*
 * Builds the units behind the support strikes and runs them until their time is up. A constructor
 * sets the route, if the unit flies, and gives each weapon its own Target, after which the
 * inherited Unit::iteration() does the work. Only the diving aircraft needs more in each step: it
 * moves its aim points along the road and silences its weapons before it leaves.
 */
#include "world/strikes/StrikeUnits.h"

#include "world/World.h"
#include "world/strikes/MLRS.h"

namespace world {

namespace {

constexpr Point3D BATTERY_POINT{200, 200, 0};
constexpr double AIRCRAFT_SPEED = 100;
constexpr double AIRCRAFT_HEALTH = 50;
constexpr UnitTraits DIVING_AIRCRAFT{.inertial = true, .inertialSeconds = 4, .removalSeconds = 4, .air = true};
constexpr UnitTraits LEVEL_AIRCRAFT{.inertial = true, .inertialSeconds = 10, .air = true};

constexpr double DIVE_LIFE_SECONDS = 8;
constexpr double PASS_LIFE_SECONDS = 4;
constexpr double GUN_LIFE_SECONDS = 8;
constexpr double LAUNCHER_LIFE_SECONDS = 20;
constexpr double CEASE_FIRE_SECONDS = 3.5;
constexpr double RIPPLE_SECONDS = 0.25;
// The 18 units of a two-pod line are covered in 1.8 seconds, the 22 of a four-pod line in 2.2.
constexpr double AIM_LINE_SPEED = 10;
constexpr double PASS_HEADING_SPREAD_DEGREES = 15;
constexpr double PYLON_HEIGHT = -3;

struct Pod {
    double lineLength;
    double lineOffset;
    double startInShots; ///< staggers the pods over the time between two rockets
    double pylonOffset;
};

constexpr Pod TWO_PODS[] = {{18, -3, 0, -1}, {18, 3, 0.5, 1}};
// The starts of 0, 0.25, 0.5 and 0.75 shots spread the four pods' rockets evenly. In each pod the
// line offset and the pylon offset share a sign, so a pod rakes its own side.
constexpr Pod FOUR_PODS[] = {{22, -4, 0, -2}, {22, -2.5, 0.5, -1}, {22, 2.5, 0.25, 1}, {22, 4, 0.75, 2}};

/// The routes are drawn around the target, flying along +x.
Path diveRoute(bool breakLeft) {
    // The control points on both sides of the join at (-21, 0, 19) have the same height and y, so
    // the aircraft passes it level and without a kink, then climbs away to one side.
    return Path({-185, 0, 110})
        .addSegment(CubicBezier{{-48, 0, 24}, {-44, 0, 19}, {-21, 0, 19}})
        .addSegment(CubicBezier{{6, 0, 19}, {63, 0, 44}, {75, breakLeft ? 160.0 : -160.0, 70}});
}

Path passRoute() {
    return Path({-200, 30, 30}).addSegment(CubicBezier{{-10, -15, 30}, {50, -45, 30}, {350, 0, 30}});
}

std::shared_ptr<Target> aimLine(const Position3D& target, const Pod& pod) {
    // The line is centred on the target: the first of two pods runs from 9 behind it to 9 ahead, 3
    // to the side.
    const Point3D start = target.transformedSumVector({-pod.lineLength / 2, pod.lineOffset, 0});
    auto route = std::make_shared<Path>(start);
    route->addSegment(Line{target.transformedSumVector({pod.lineLength / 2, pod.lineOffset, 0})});
    auto line = std::make_shared<Target>(Position3D(start));
    line->setPath(std::move(route));
    line->setSpeed(AIM_LINE_SPEED);
    // It stays disabled until UnitUsaSu25::iteration() reaches the pod's start time.
    line->disable();
    return line;
}

std::shared_ptr<Target> fixedTarget(const Point3D& point) {
    return std::make_shared<Target>(Position3D(point));
}

const data::UnitInfo& rowlessUnit() {
    // Static, so that the returned reference stays valid for as long as units use it.
    static const data::UnitInfo NONE;
    return NONE;
}

} // namespace

StrikeUnit::StrikeUnit(World& world, const data::UnitInfo& info, const UnitTraits& traits, int net, double lifeSeconds)
    : Unit(world, info, Position3D(BATTERY_POINT), Side::Defender, traits), _lifeSeconds(lifeSeconds) {
    followOrdersOnly(net);
}

void StrikeUnit::iteration(double deltaTime) {
    Unit::iteration(deltaTime);
    // UnitUsaSu25::iteration() goes on using its members after this call, so the removal must not
    // destroy the unit on the spot.
    if (elapsedTime() >= _lifeSeconds)
        world().removeUnit(*this);
}

void StrikeUnit::flyAlong(Path route) {
    setDefaultSpeed(AIRCRAFT_SPEED);
    setPath(std::make_shared<Path>(std::move(route)));
    moveByPath(0);
}

Weapon& StrikeUnit::addWeaponAimedAt(std::string_view code, std::shared_ptr<Target> target) {
    Weapon& weapon = addWeapon(world().tables().getWeaponInfo(code));
    weapon.setTarget(std::move(target));
    return weapon;
}

UnitUsaSu25::UnitUsaSu25(World& world, const Position3D& target, bool fourPods)
    : StrikeUnit(world, world.tables().getUnitInfo("UsaSu25"), DIVING_AIRCRAFT, data::NET_AIR_STRIKE,
                 DIVE_LIFE_SECONDS) {
    flyAlong(diveRoute(world.random().nextNumber() > 0.5).transform(target.getAlpha(), target));
    setHealth(AIRCRAFT_HEALTH);
    // The two arrays differ in size and so in type; naming the span once gives both branches a
    // common one.
    for (const Pod& pod : fourPods ? std::span<const Pod>(FOUR_PODS) : TWO_PODS) {
        Weapon& weapon = addWeaponAimedAt("B8V7", aimLine(target, pod));
        weapon.setPosition(Position3D({0, pod.pylonOffset, PYLON_HEIGHT}));
        // The weapon and the list share one Target, so moving the line moves the weapon's aim. At
        // a fire rate of 10 per second, a start of 0.5 shots means 0.05 seconds.
        _aimLines.push_back({weapon.target(), pod.startInShots / weapon.info().fireRate});
    }
}

void UnitUsaSu25::iteration(double deltaTime) {
    StrikeUnit::iteration(deltaTime);
    for (const auto& [line, startTime] : _aimLines) {
        if (elapsedTime() >= startTime)
            line->enable();
        line->iteration(deltaTime);
    }
    if (elapsedTime() >= CEASE_FIRE_SECONDS)
        for (const auto& weapon : getWeapons())
            weapon->setEnabled(false);
}

UnitUsaSu25R::UnitUsaSu25R(World& world, const Point3D& target, const Point3D& origin)
    : StrikeUnit(world, world.tables().getUnitInfo("UsaSu25R"), LEVEL_AIRCRAFT, data::NET_ARTILLERY,
                 PASS_LIFE_SECONDS) {
    const double spread = world.random().nextBetween(-PASS_HEADING_SPREAD_DEGREES, PASS_HEADING_SPREAD_DEGREES);
    // The base heading is 0 degrees for a target of greater y than the origin, and 180 for a
    // smaller or equal one. With a spread of -5 the latter becomes 175.
    flyAlong(passRoute().transform(base::toRadians((target.y > origin.y ? 0 : 180) + spread), target));
    addWeaponAimedAt("X29", fixedTarget(target)).setPosition(Position3D({0, -1, PYLON_HEIGHT}));
}

UnitUsaM101::UnitUsaM101(World& world, const Point3D& target)
    : StrikeUnit(world, world.tables().getUnitInfo("UsaM101A1"), {}, data::NET_ARTILLERY, GUN_LIFE_SECONDS) {
    addWeaponAimedAt("M101A1", fixedTarget(target));
}

UnitBM21::UnitBM21(World& world, const Point3D& target)
    : StrikeUnit(world, rowlessUnit(), {}, data::NET_ARTILLERY, LAUNCHER_LIFE_SECONDS) {
    // A factor of 1.5 turns the 26 rockets into 39.
    const int rockets = base::toInt(MLRS::CAPACITY * world.skills().factor(data::Skill::Queue, data::NET_ARTILLERY));
    double aimingTime = 0;
    for (const Point3D& point : MLRS::getTargetPoints(target, rockets, world.basePaths(), world.random())) {
        // Each rocket is a weapon of its own, and the growing aiming time makes the ripple: 0,
        // 0.25, 0.5 and so on. The 26th waits 6.25 seconds, so the launcher's 20 seconds have to
        // stay longer than the whole ripple.
        addWeaponAimedAt("MLRS", fixedTarget(point)).setAimingTime(aimingTime);
        aimingTime += RIPPLE_SECONDS;
    }
}

} // namespace world
