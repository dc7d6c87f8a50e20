/*
 * Measures polygons given as plain point lists and cuts them into triangles. Where an outline is
 * closed, the index wraps from the last corner to the first, so callers need not repeat a point.
 * Cross products carry the direction: with y pointing down, a positive one is a clockwise turn,
 * and `triangulate` puts the corners in that order before it looks for ears.
 */
#include "display/geometry/Polygon.h"

#include "base/Math.h"

#include <algorithm>
#include <numeric>

namespace display {
namespace {

constexpr double TOLERANCE = 1e-9;

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether the clockwise corner at `b` can be cut off without cutting into the rest of the polygon.
bool isEar(Point a, Point b, Point c, std::span<const Point> polygon, const std::vector<std::uint32_t>& rest) {
    const auto blocks = [&](std::uint32_t index) {
        const Point p = polygon[index];
        // A point beyond one of the edges does not block, while a point on an edge does.
        if (cross(b - a, p - a) < -TOLERANCE || cross(c - b, p - b) < -TOLERANCE || cross(a - c, p - c) < -TOLERANCE)
            return false;
        // Points at a corner of the ear do not block: the list holds `a`, `b` and `c` themselves
        // and may repeat a position.
        return std::min({(p - a).length(), (p - b).length(), (p - c).length()}) > TOLERANCE;
    };
    return cross(b - a, c - b) >= 0 && std::ranges::none_of(rest, blocks);
}

} // namespace

Rect boundsOf(std::span<const Point> points) {
    if (points.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return Rect::fromEdges(left.x, top.y, right.x, bottom.y);
}

double signedArea(std::span<const Point> polygon) {
    double twice = 0;
    // The unit square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, thus an area of 1.
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

bool polygonContains(std::span<const Point> polygon, Point point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        // Counts the edges crossed to the right of the point. The one-sided comparison of y counts
        // a corner passed by the outline once and skips level edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

double distanceToOutline(std::span<const Point> points, bool closed, Point point) {
    double nearest = base::INFINITE;
    // An open outline has no edge from last to first; without any edge the result stays infinite.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
        const Point edge = points[(i + 1) % points.size()] - points[i];
        const Point offset = point - points[i];
        const double along = (offset.x * edge.x + offset.y * edge.y) / (edge.x * edge.x + edge.y * edge.y);
        nearest = std::min(nearest, (offset - edge * std::clamp(along, 0.0, 1.0)).length());
    }
    return nearest;
}

std::vector<std::uint32_t> triangulate(std::span<const Point> polygon) {
    std::vector<std::uint32_t> rest(polygon.size());
    std::iota(rest.begin(), rest.end(), 0U);
    if (signedArea(polygon) < 0)
        std::ranges::reverse(rest);

    std::vector<std::uint32_t> triangles;
    // For a clockwise square 0 1 2 3, corner 0 is cut first as (3, 0, 1), then corner 2 as (1, 2,
    // 3).
    for (std::size_t at = 0, misses = 0; rest.size() >= 3; at = (at + 1) % rest.size()) {
        const std::uint32_t a = rest[(at + rest.size() - 1) % rest.size()];
        const std::uint32_t b = rest[at];
        const std::uint32_t c = rest[(at + 1) % rest.size()];
        // A polygon that crosses itself may have no ear left; cutting anyway makes sure that this ends.
        if (isEar(polygon[a], polygon[b], polygon[c], polygon, rest) || ++misses > rest.size()) {
            triangles.insert(triangles.end(), {a, b, c});
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        }
    }
    return triangles;
}

} // namespace display
