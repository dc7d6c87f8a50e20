/*
 * Finds units near a point by scanning plain lists, one of all units and one for each side. A
 * search filters a list into a reused result, and the single-target searches then pick from that
 * result by armour or by chance. The lists own nothing, so a unit must be removed before it is
 * destroyed.
 */
#include "world/TargetSearch.h"

#include "base/Collections.h"

namespace world {

namespace {

/// A shot is not worth firing at armour that it pierces less than this share of.
constexpr double LEAST_PIERCED_SHARE = 0.1;

bool isInRange(const TargetQuery& query, const Unit& unit) {
    double range = query.range;
    // With visibility 0.5 a range of 100 shrinks to 50, unless the seeker ignores invisibility. A
    // visibility above 1 widens the range even then. The minimum range is not scaled.
    if (query.me && (unit.visibility() > 1 || !query.me->info().ignoreInvisibility))
        range *= unit.visibility();
    return query.minRange ? query.from.distanceBeetween(unit.position(), range, *query.minRange)
                          : query.from.distanceLess(unit.position(), range);
}

bool isInSector(const TargetQuery& query, const Unit& unit) {
    if (!query.onlyForward && !query.onlyBack)
        return true;
    const double bearing = std::abs(Position3D::normalizeAlpha(query.from.getDeviationTo(unit.position())));
    return !(query.onlyForward && bearing > base::PI / 2) && !(query.onlyBack && bearing < base::PI / 2);
}

bool fits(const TargetQuery& query, const Unit& unit) {
    // The armour test is strict: a piercing of 5 accepts armour 40, as 5 > 4, but rejects 50 and
    // above.
    return unit.isLive() && query.armorPiercing > LEAST_PIERCED_SHARE * unit.armor() && isInRange(query, unit) &&
           (!query.onlyAir || unit.air()) && isInSector(query, unit) &&
           (!query.me || (&unit != query.me && unit.inBounds()));
}

} // namespace

void TargetSearch::add(Unit& unit) {
    _all.push_back(&unit);
    _bySide[static_cast<std::size_t>(unit.side())].push_back(&unit);
    _found.reserve(_all.capacity());
    _victims.reserve(_all.capacity());
}

void TargetSearch::remove(Unit& unit) {
    std::erase(_all, &unit);
    // The unit's present side selects the list, so it must be the side under which the unit was
    // added.
    std::erase(_bySide[static_cast<std::size_t>(unit.side())], &unit);
}

const TargetSearch::Units& TargetSearch::searchTargets(const TargetQuery& query) {
    _found.clear();
    for (Unit* unit : query.side == Side::None ? _all : unitsOf(query.side))
        if (fits(query, *unit))
            _found.push_back(unit);
    return _found;
}

Unit* TargetSearch::searchTarget(const TargetQuery& query) {
    return chooseByArmor(searchTargets(query), query.armorPiercing);
}

Unit* TargetSearch::searchUnspotted(const TargetQuery& query) {
    if (searchTargets(query).empty())
        return nullptr;
    // The search has just filled _found, so the marked units can be struck out in place.
    std::erase_if(_found, [](const Unit* unit) { return unit->isSpotted(); });
    Unit* const* choice = base::ArrayUtil::getRandomItem(_found, _random);
    return choice ? *choice : nullptr;
}

const TargetSearch::Units& TargetSearch::searchVictims(const Point3D& impact, double radius, double armorPiercing,
                                                       bool everybody) {
    // Zero armour is tested before the division by it.
    _victims.clear();
    for (Unit* unit : _all)
        if (impact.distanceLess(unit->position(), radius) && unit->isLive() &&
            (everybody || unit->armor() == 0 || armorPiercing / unit->armor() >= LEAST_PIERCED_SHARE))
            _victims.push_back(unit);
    // The choice is made before the list is replaced by it. The size test also keeps a null out of
    // an empty list.
    if (!everybody && _victims.size() > 1)
        _victims = {chooseByArmor(_victims, armorPiercing)};
    return _victims;
}

Unit* TargetSearch::chooseByArmor(const Units& candidates, double armorPiercing) {
    Unit* best = nullptr;
    double bestGap = 0;
    int ties = 0;
    for (Unit* unit : candidates) {
        const double gap = std::abs(unit->armor() - armorPiercing);
        // A smaller gap restarts the count of ties. The n-th equal unit takes over when a draw
        // from n gives 0: with piercing 20, armours 10 and 30 both have gap 10, and the second
        // unit replaces the first on a draw from 2.
        if (!best || gap < bestGap) {
            best = unit;
            bestGap = gap;
            ties = 1;
        } else if (gap == bestGap && _random.nextMax(++ties) == 0) {
            best = unit;
        }
    }
    return best;
}

} // namespace world
