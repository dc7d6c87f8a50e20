/*
 * Builds outlines as lists of straight-edged contours. The shape factories chain the same steps
 * that a caller can use, and their points, including those of flattened arcs, pass through
 * `lineTo`, which opens a contour when none is open and drops immediate repeats. Closing ends the
 * current contour, so the next point starts another.
 */
#include "display/geometry/Path.h"

#include "base/Math.h"

#include <algorithm>

namespace display {
namespace {

using base::PI;
using base::TWO_PI;

constexpr double SAME_POINT_DISTANCE = 1e-6;

/// Enough to keep a curve within a sixth of a pixel of the true one at four pixels to the unit.
int segmentsFor(double radius, double angle) {
    constexpr double SEGMENTS_PER_ROOT_RADIUS = 11.5;
    // A radius of 4 gives 11.5 * 2 = 23 segments per turn, so a quarter turn takes ceil(5.75) = 6.
    const double perTurn = std::clamp(SEGMENTS_PER_ROOT_RADIUS * std::sqrt(std::abs(radius)), 16.0, 256.0);
    return std::max(base::toInt(std::ceil(perTurn * std::min(std::abs(angle) / TWO_PI, 1.0))), 1);
}

bool samePoint(Point a, Point b) {
    return (a - b).length() < SAME_POINT_DISTANCE;
}

} // namespace

Path Path::rect(const Rect& rect) {
    return polygon({rect.topLeft(), {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}});
}

Path Path::roundRect(const Rect& rect, double radius) {
    // Held to half the shorter side, so that the corner centres do not pass each other, and to
    // zero at least. With radius zero each arc collapses into one corner point.
    radius = std::max(std::min({radius, rect.width / 2, rect.height / 2}), 0.0);
    const Rect centers = rect.inflated(-radius, -radius);
    return Path()
        .arc(centers.topLeft(), radius, PI, 1.5 * PI)
        .arc({centers.right(), centers.y}, radius, -PI / 2, 0)
        .arc({centers.right(), centers.bottom()}, radius, 0, PI / 2)
        .arc({centers.x, centers.bottom()}, radius, PI / 2, PI)
        .close();
}

Path Path::circle(Point center, double radius) {
    return Path().arc(center, radius, 0, TWO_PI).close();
}

Path Path::ellipse(const Rect& box) {
    return Path().ellipticArc(box.center(), {box.width / 2, box.height / 2}, 0, TWO_PI).close();
}

Path Path::line(Point from, Point to) {
    return polyline({from, to});
}

Path Path::polygon(const std::vector<Point>& corners) {
    return polyline(corners).close();
}

Path Path::polyline(const std::vector<Point>& points) {
    Path path;
    for (const Point point : points)
        path.lineTo(point);
    return path;
}

Path Path::sector(Point center, double radius, double fromAngle, double toAngle, double innerRadius) {
    // A full pie has no straight sides, so it becomes a circle, without a cut to the centre.
    if (innerRadius == 0 && std::abs(toAngle - fromAngle) >= TWO_PI)
        return circle(center, radius);
    // The inner arc runs backwards so that the outline goes round once; with inner radius zero it
    // adds just the centre.
    return Path().arc(center, radius, fromAngle, toAngle).arc(center, innerRadius, toAngle, fromAngle).close();
}

Path& Path::moveTo(Point point) {
    _contours.push_back({{point}});
    return *this;
}

Path& Path::lineTo(Point point) {
    if (_contours.empty() || _contours.back().closed)
        return moveTo(point);
    if (auto& points = _contours.back().points; !samePoint(points.back(), point))
        points.push_back(point);
    return *this;
}

Path& Path::arc(Point center, double radius, double fromAngle, double toAngle) {
    return ellipticArc(center, {radius, radius}, fromAngle, toAngle);
}

Path& Path::ellipticArc(Point center, Point radii, double fromAngle, double toAngle) {
    const int segments = segmentsFor(std::max(radii.x, radii.y), toAngle - fromAngle);
    // Both end angles are included, hence one more point than segments.
    for (int i = 0; i <= segments; ++i) {
        const double angle = std::lerp(fromAngle, toAngle, static_cast<double>(i) / segments);
        lineTo(center + Point{radii.x * std::cos(angle), radii.y * std::sin(angle)});
    }
    return *this;
}

Path& Path::close() {
    if (!_contours.empty()) {
        auto& [points, closed] = _contours.back();
        // A full circle ends where it began; keeping the repeated point would leave an edge of
        // almost no length between last and first.
        if (points.size() > 1 && samePoint(points.front(), points.back()))
            points.pop_back();
        closed = true;
    }
    return *this;
}

} // namespace display
