#pragma once

#include "base/Random.h"
#include "world/paths/IPath.h"

namespace world {

/// The nearest whole-unit sample of all roads, facing up or down its road at random. Without roads it is the point
/// itself, facing +x.
[[nodiscard]] Position3D getClosestPathPosition(const PathList& roads, const Point3D& point, base::Random& random);

/// Whether the point lies within `margin` of the lanes of some road.
[[nodiscard]] bool isNearRoad(const PathList& roads, const Point3D& point, double margin);

} // namespace world
