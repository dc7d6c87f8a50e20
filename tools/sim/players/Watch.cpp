/*
 * Picks out the enemies that can be targeted and finds the best point for a strike. Each enemy is
 * moved ahead to where it should be when the strike lands and given a worth; the predicted point
 * with the most worth around it wins, if it passes a threshold.
 */
#include "sim/players/Watch.h"

#include <algorithm>

namespace sim {

namespace {

/// A practised player's idea of a strike.
struct Blast {
    double leadSeconds;
    double radius;
    double damage; ///< the most that one unit takes
};

/// Enemies count for more the further they have come, and whatever is this far along is worth any strike.
constexpr double EMERGENCY_PROGRESS = 0.7;
constexpr double WORTHWHILE_DAMAGE = 300;

Blast blastOf(levels::StrikeVariant variant) {
    switch (variant) {
    case levels::StrikeVariant::RocketRun: return {1.6, 8, 150};
    case levels::StrikeVariant::MissileRun: return {1.7, 8, 800};
    case levels::StrikeVariant::Howitzer: return {2.2, 6, 300};
    // Takes the values after the switch, which also cover a value outside the enumerators.
    case levels::StrikeVariant::RocketSalvo: break;
    }
    return {4, 13, 300};
}

// Assumes a steady speed along the road: at distance 50 and speed 10, a lead of 1.6 seconds gives
// the point at 66. The unit must have a path, which visibleEnemies ensures.
world::Point3D pointAfter(const world::Unit& unit, double seconds) {
    return unit.path()->getPoint(unit.distanceFromStart() + unit.currentSpeed() * seconds);
}

} // namespace

std::vector<const world::Unit*> visibleEnemies(const world::World& world) {
    std::vector<const world::Unit*> enemies;
    for (const auto& unit : world.getUnits())
        if (unit->side() == world::Side::Attacker && unit->isValidTarget() && unit->path())
            enemies.push_back(unit.get());
    return enemies;
}

double progressOf(const world::Unit& unit) {
    // A missing or zero-length path counts as no progress, which avoids a division by zero.
    return unit.path() && unit.path()->length() > 0 ? unit.distanceFromStart() / unit.path()->length() : 0;
}

std::optional<world::Point3D> findStrikePoint(const world::World& world, levels::StrikeVariant variant) {
    struct Prey {
        world::Point3D point;
        double worth;
    };
    const Blast blast = blastOf(variant);
    std::vector<Prey> prey;
    for (const world::Unit* enemy : visibleEnemies(world)) {
        const double progress = progressOf(*enemy);
        // Just past 0.7 this adds about 420, above the threshold of 300, so one such enemy is
        // enough for a strike.
        const double urgency = progress > EMERGENCY_PROGRESS ? WORTHWHILE_DAMAGE * progress * 2 : 0;
        prey.push_back({pointAfter(*enemy, blast.leadSeconds),
                        std::min(enemy->health(), blast.damage) * (0.5 + progress) + urgency});
    }
    std::optional<world::Point3D> best;
    // Starting at the threshold leaves the result empty unless some point beats it. Two enemies of
    // health 200, halfway along and close together, are worth 200 each under a Howitzer: 400
    // passes, one alone does not.
    double bestWorth = WORTHWHILE_DAMAGE;
    for (const Prey& center : prey) {
        double worth = 0;
        for (const Prey& other : prey)
            worth += center.point.distanceLess(other.point, blast.radius) ? other.worth : 0;
        if (worth > bestWorth) {
            bestWorth = worth;
            best = center.point;
        }
    }
    return best;
}

} // namespace sim
