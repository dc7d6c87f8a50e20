#pragma once

#include "display/geometry/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace display {

[[nodiscard]] Rect boundsOf(std::span<const Point> points);
/// Positive when the corners run clockwise on the screen.
[[nodiscard]] double signedArea(std::span<const Point> polygon);
[[nodiscard]] bool polygonContains(std::span<const Point> polygon, Point point);
[[nodiscard]] double distanceToOutline(std::span<const Point> points, bool closed, Point point);
/// Three indices for each triangle of a polygon that does not cross itself.
[[nodiscard]] std::vector<std::uint32_t> triangulate(std::span<const Point> polygon);

} // namespace display
