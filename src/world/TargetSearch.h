#pragma once

#include "base/Random.h"
#include "world/units/Unit.h"

#include <array>

namespace world {

struct TargetQuery {
    const Position3D& from;
    double range = 0;
    Side side = Side::None; ///< None takes every side
    /// Units with ten times as much armour, or more, are passed over.
    double armorPiercing = base::INFINITE;
    bool onlyForward = false;
    bool onlyBack = false;
    bool onlyAir = false;
    /// The unit that seeks a target for its weapon. It never finds itself or anything outside the bounds, and its
    /// range shrinks or grows with each candidate's visibility.
    const Unit* me = nullptr;
    std::optional<double> minRange;
};

/// Answers who is near a point. A battle has few enough units that scanning one side's list beats keeping a grid.
/// The lists handed out are reused by the next search of their kind, so that no search allocates.
class TargetSearch {
public:
    using Units = std::vector<Unit*>;

    explicit TargetSearch(base::Random& random) : _random(random) {}

    void add(Unit& unit);
    void remove(Unit& unit);

    /// In the order of their addition, the dead included.
    [[nodiscard]] const Units& unitsOf(Side side) const { return _bySide[static_cast<std::size_t>(side)]; }

    /// Every living unit that fits.
    [[nodiscard]] const Units& searchTargets(const TargetQuery& query);
    /// The one whose armour is nearest to the piercing, ties broken at random.
    [[nodiscard]] Unit* searchTarget(const TargetQuery& query);
    /// A random one that carries no recon mark.
    [[nodiscard]] Unit* searchUnspotted(const TargetQuery& query);

    /// Those of any side whom a hit hurts: everybody in the radius, or the one whose armour suits the shot best.
    [[nodiscard]] const Units& searchVictims(const Point3D& impact, double radius, double armorPiercing,
                                             bool everybody);

private:
    [[nodiscard]] Unit* chooseByArmor(const Units& candidates, double armorPiercing);

    base::Random& _random;
    Units _all;
    std::array<Units, static_cast<std::size_t>(Side::Unknown) + 1> _bySide;
    Units _found;
    Units _victims;
};

} // namespace world
