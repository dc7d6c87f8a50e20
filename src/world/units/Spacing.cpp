/*
 * Keeps vehicles from driving into each other by limiting their speed. Twice a second a vehicle
 * looks for the first live neighbour too close ahead, remembers it as its blocker and takes on its
 * speed, or stops when no gap is left. The blocker is what the neighbour's own check reads to
 * detect that the two wait for each other.
 */
#include "world/units/Spacing.h"

#include "world/World.h"

namespace world {

namespace {

constexpr double INTERVAL_SECONDS = 0.5;
constexpr double BUFFER = 1;
constexpr double STOPPED_SPEED = 0.001;
/// A stopped vehicle sometimes creeps on, so that no jam lasts for ever.
constexpr double CREEP_CHANCE = 0.3;
constexpr double CREEP_SPEED = 0.5;

double bearing(const Unit& from, const Unit& to) {
    return Position3D::normalizeAlpha(from.position().getDeviationTo(to.position()));
}

} // namespace

void Spacing::iteration(Unit& vehicle, double deltaTime) {
    _clock += deltaTime;
    if (_clock < INTERVAL_SECONDS)
        return;
    _clock = 0;
    if (const auto limit = findSpeedLimit(vehicle)) {
        // A limit near 0 becomes the creeping speed in about 30 percent of the checks, and holds
        // until the next one.
        const bool creeps = *limit < STOPPED_SPEED && vehicle.world().random().nextNumber() < CREEP_CHANCE;
        vehicle.setSpeedLimit(creeps ? CREEP_SPEED : *limit, SpeedReason::Collision);
    } else {
        vehicle.unsetSpeedLimit(SpeedReason::Collision);
    }
    vehicle.setDefaultSpeed();
}

std::optional<double> Spacing::findSpeedLimit(const Unit& vehicle) {
    _blocker.reset();
    for (const auto& other : vehicle.world().getUnits()) {
        const Spacing* const theirs = other->spacing();
        if (!theirs || theirs == this || !other->isLive())
            continue;
        // A cheap test on distance alone, before the angles are worked out.
        const double reach = _dimensions.bow() + BUFFER + theirs->_dimensions.stern();
        if (!vehicle.position().distanceLess(other->position(), reach))
            continue;
        const double space = freeSpace(vehicle, *other);
        if (space >= BUFFER)
            continue;
        _blocker = other;
        if (space > 0)
            return other->currentSpeed();
        // Two vehicles that wait for each other pass through each other instead.
        return theirs->collisionUnit().get() == &vehicle ? std::nullopt : std::optional(0.0);
    }
    return std::nullopt;
}

double Spacing::freeSpace(const Unit& vehicle, const Unit& other) const {
    const double toOther = bearing(vehicle, other);
    // Whatever lies more than 90 degrees off the heading is behind and never in the way.
    if (std::abs(toOther) > base::PI / 2)
        return base::INFINITE;
    const double fromOther = bearing(other, vehicle);
    // The follower is the one that sees the other closer to its own heading: at 20 degrees against
    // 160 this vehicle follows and must keep the gap, while the other finds endless space.
    const bool otherFollows = std::abs(toOther) > std::abs(fromOther);
    if (otherFollows)
        return base::INFINITE;
    // Centres 9 apart with edges at 4 and 4.5 leave 0.5, less than the buffer of 1.
    return vehicle.position().distanceSquareTo(other.position()) - _dimensions.getDistanceToEdge(toOther) -
           other.spacing()->_dimensions.getDistanceToEdge(fromOther);
}

} // namespace world
