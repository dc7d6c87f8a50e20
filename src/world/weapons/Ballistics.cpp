/*
 * Solves the flight of a shell without drag, either for a given speed or for a launch at 45
 * degrees.
 */
#include "world/weapons/Ballistics.h"

#include "base/Math.h"

#include <algorithm>

namespace world {

std::optional<BallisticSolution> solveBySpeed(const Point3D& from, const Point3D& to, double speed) {
    const double distance = from.distanceSquareTo(to);
    const double rise = to.z - from.z;
    const double v2 = speed * speed;
    const double inner = v2 * v2 - GRAVITY * GRAVITY * distance * distance - 2 * GRAVITY * rise * v2;
    if (inner < 0)
        return std::nullopt;
    // Adding the root picks the longer flight time, hence the high arc: speed 20 over 20 units of
    // level ground gives 1.41 seconds.
    const double outer = 2 * v2 - 2 * GRAVITY * rise + 2 * std::sqrt(inner);
    if (outer <= 0)
        return std::nullopt;
    const double seconds = std::sqrt(outer) / GRAVITY;
    // Rounding can push the cosine above 1, where `acos` gives NaN.
    return BallisticSolution{seconds, std::acos(std::min(1.0, distance / seconds / speed)), speed};
}

BallisticSolution solveByAngle(const Point3D& from, const Point3D& to) {
    constexpr double ANGLE = base::PI / 4;
    const double speed = std::sqrt(GRAVITY * from.distanceSquareTo(to) / std::sin(2 * ANGLE));
    return {2 * speed * std::sin(ANGLE) / GRAVITY, ANGLE, speed};
}

} // namespace world
