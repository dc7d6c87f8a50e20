#pragma once

#include "world/projectiles/Projectile.h"
#include "world/units/Target.h"
#include "world/weapons/Ballistics.h"

namespace world {

/// A straight line at constant speed.
class ProjectileDirect final : public Projectile {
public:
    ProjectileDirect(Shot shot, const StraightFlight& flight);

private:
    bool fly(double deltaTime) override;

    Point3D _targetPoint;
    double _delay;
    double _distanceLeft;
};

/// A ballistic arc. Wherever the arc comes down, the impact is at the point aimed at.
class ProjectileIndirect final : public Projectile {
public:
    ProjectileIndirect(Shot shot, const Position3D& from, const Point3D& to, const BallisticSolution& solution);

private:
    bool fly(double deltaTime) override;

    Point3D _targetPoint;
    Point3D _velocity;
};

/// Speeds up and heads straight for its target, or for where the target was when it left.
class ProjectileGuided : public Projectile {
public:
    ProjectileGuided(Shot shot, const Position3D& from, std::shared_ptr<Target> target, double maxSpeed);

protected:
    void accelerate(double deltaTime);
    /// Flies toward `steeringPoint`, or onto the target when `mayHit` and this step reaches it.
    bool steer(const Point3D& steeringPoint, double deltaTime, bool mayHit);

    std::shared_ptr<Target> _target;

private:
    bool fly(double deltaTime) override;

    double _maxSpeed;
};

/// Climbs, then dives on its target from above.
class ProjectileSelfGuided final : public ProjectileGuided {
public:
    ProjectileSelfGuided(Shot shot, const Position3D& from, std::shared_ptr<Target> target, double maxSpeed);

private:
    bool fly(double deltaTime) override;

    bool _diving = false;
    double _steeringHeight = 0;
};

} // namespace world
