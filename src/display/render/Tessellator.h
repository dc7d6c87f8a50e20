#pragma once

#include "display/geometry/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace display {

/// Turns contours into triangles in pixels. Edges are anti-aliased by a fringe one pixel wide that fades to nothing,
/// which costs no multisampling and stays right at any scale. Its storage is kept from one contour to the next.
class Tessellator {
public:
    struct Corner {
        Point position;
        float coverage;
    };

    /// Starts on a contour.
    void place(std::span<const Point> points, const Matrix& toPixels);
    /// The contour snapped to pixels, if it is an upright rectangle.
    [[nodiscard]] std::optional<Rect> snappedRectangle() const;
    void fill(std::span<const std::uint32_t> triangles);
    void stroke(double pixelWidth, bool closed);

    [[nodiscard]] std::span<const Corner> corners() const { return _corners; }
    [[nodiscard]] std::span<const std::uint32_t> indices() const { return _indices; }
    [[nodiscard]] Rect bounds() const;

private:
    [[nodiscard]] bool upright(bool closed) const;
    /// The way from a point that keeps one pixel to the left of both its edges.
    [[nodiscard]] Point miter(std::size_t index, bool closed) const;
    /// Joins consecutive groups of `size` corners with quads.
    void joinSections(std::uint32_t size, bool closed);

    std::vector<Point> _points;
    std::vector<Corner> _corners;
    std::vector<std::uint32_t> _indices;
};

} // namespace display
