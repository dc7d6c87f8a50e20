#pragma once

#include <cmath>
#include <optional>

namespace display {

/// A position or an offset. The y axis points down.
struct Point {
    double x = 0;
    double y = 0;

    [[nodiscard]] double length() const { return std::sqrt(x * x + y * y); }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

/// An axis-aligned rectangle that includes its left and top edges.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point topLeft() const { return {x, y}; }
    [[nodiscard]] constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool empty() const { return !(width > 0 && height > 0); }
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    [[nodiscard]] constexpr Rect inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
    [[nodiscard]] constexpr Rect translated(Point by) const { return {x + by.x, y + by.y, width, height}; }

    /// The smallest rectangle around both. One without any extent counts as nothing.
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] Rect intersected(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// From whole numbers, such as pixels.
[[nodiscard]] constexpr Point pointOf(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

[[nodiscard]] constexpr Rect rectOf(int x, int y, int width, int height) {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)};
}

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    [[nodiscard]] static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// A positive angle turns clockwise on the screen.
    [[nodiscard]] static Matrix rotation(double radians);

    /// This transform followed by `next`.
    [[nodiscard]] constexpr Matrix then(const Matrix& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }
    [[nodiscard]] constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    [[nodiscard]] constexpr bool axisAligned() const { return b == 0 && c == 0; }
    /// The box around the transformed rectangle.
    [[nodiscard]] Rect boundsOf(const Rect& rect) const;
    /// Nothing when the transform flattens the plane.
    [[nodiscard]] std::optional<Matrix> inverted() const;
    /// The larger of the factors by which the two axes are stretched.
    [[nodiscard]] double largestScale() const;

    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace display
