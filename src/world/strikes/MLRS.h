#pragma once

#include "base/Random.h"
#include "world/paths/IPath.h"

/// Where the rockets of a salvo land.
namespace world::MLRS {

inline constexpr double RADIUS = 15;
inline constexpr int CAPACITY = 26;

/// Random ground points within RADIUS of the centre: as many near the roads as a hundred tries find, then any.
[[nodiscard]] std::vector<Point3D> getTargetPoints(const Point3D& center, int count, const PathList& roads,
                                                   base::Random& random);

} // namespace world::MLRS
