#pragma once

#include "world/geom/Point3D.h"

#include <optional>

namespace world {

/// The gravity under which shells fly, in world units a second squared.
inline constexpr double GRAVITY = 20;

struct BallisticSolution {
    double seconds = 0;
    double angle = 0;
    double speed = 0;
};

/// The high arc at a given speed; none when the point is out of reach.
[[nodiscard]] std::optional<BallisticSolution> solveBySpeed(const Point3D& from, const Point3D& to, double speed);

/// The arc that leaves at 45 degrees, whatever the difference in height.
[[nodiscard]] BallisticSolution solveByAngle(const Point3D& from, const Point3D& to);

} // namespace world
