#pragma once

#include <cmath>

namespace world {

/// A point or a displacement in world units: x east, y north, z up.
struct Point3D {
    double x = 0;
    double y = 0;
    double z = 0;

    [[nodiscard]] double length() const { return std::sqrt(x * x + y * y + z * z); }

    [[nodiscard]] double distanceCubicTo(const Point3D& point) const { return (point - *this).length(); }

    /// The distance in the ground plane.
    [[nodiscard]] double distanceSquareTo(const Point3D& point) const {
        return Point3D{point.x - x, point.y - y, 0}.length();
    }

    /// Strictly closer than `range`. Every search asks this, so most points are turned away without a square root.
    [[nodiscard]] bool distanceLess(const Point3D& point, double range) const {
        return std::abs(point.x - x) <= range && std::abs(point.y - y) <= range && distanceCubicTo(point) < range;
    }

    /// Strictly between the two ranges.
    [[nodiscard]] bool distanceBeetween(const Point3D& point, double range, double minRange) const {
        return distanceLess(point, range) && distanceCubicTo(point) > minRange;
    }

    friend Point3D operator+(const Point3D& a, const Point3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Point3D operator-(const Point3D& a, const Point3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Point3D operator*(const Point3D& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
    bool operator==(const Point3D&) const = default;
};

/// The point at the share `t` of the way from `from` to `to`.
[[nodiscard]] inline Point3D interiorPoint(const Point3D& from, const Point3D& to, double t) {
    return from + (to - from) * t;
}

/// The heading of the line between two points, in radians from +x toward +y.
[[nodiscard]] inline double getAlphaBetween(const Point3D& from, const Point3D& to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}

} // namespace world
