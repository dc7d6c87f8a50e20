#pragma once

#include "world/units/Unit.h"

namespace world {

/// A unit of the player's side that fires at the points it was sent for, and leaves after a fixed time.
class StrikeUnit : public Unit {
public:
    void iteration(double deltaTime) override;

protected:
    StrikeUnit(World& world, const data::UnitInfo& info, const UnitTraits& traits, int net, double lifeSeconds);

    void flyAlong(Path route);
    Weapon& addWeaponAimedAt(std::string_view code, std::shared_ptr<Target> target);

private:
    double _lifeSeconds;
};

/// The air strike: a dive along the road, raking it with two or four rocket pods.
class UnitUsaSu25 final : public StrikeUnit {
public:
    /// `target` lies on a road and faces along it.
    UnitUsaSu25(World& world, const Position3D& target, bool fourPods);

    void iteration(double deltaTime) override;

private:
    /// An aim point that runs along the road from its start time on.
    struct AimLine {
        std::shared_ptr<Target> target;
        double startTime;
    };

    std::vector<AimLine> _aimLines;
};

/// The upgraded air strike: a level pass across the field with one heavy missile.
class UnitUsaSu25R final : public StrikeUnit {
public:
    /// It flies east over a target north of `origin`, else west.
    UnitUsaSu25R(World& world, const Point3D& target, const Point3D& origin);
};

/// The artillery strike: an unseen gun that shells one point.
class UnitUsaM101 final : public StrikeUnit {
public:
    UnitUsaM101(World& world, const Point3D& target);
};

/// The upgraded artillery strike: a ripple of rockets around a point, mostly on the roads.
class UnitBM21 final : public StrikeUnit {
public:
    UnitBM21(World& world, const Point3D& target);
};

} // namespace world
