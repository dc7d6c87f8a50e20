#pragma once

#include "display/geometry/Geometry.h"

#include <vector>

namespace display {

/// An outline to fill or stroke, made of one or more contours. Curves are flattened as they are added. Each contour
/// is filled on its own and must not cross itself: draw a ring as a stroke or as a `sector`.
///
/// Angles are radians, clockwise on the screen, with 0 pointing right.
class Path {
public:
    struct Contour {
        std::vector<Point> points;
        bool closed = false;
    };

    [[nodiscard]] static Path rect(const Rect& rect);
    [[nodiscard]] static Path roundRect(const Rect& rect, double radius);
    [[nodiscard]] static Path circle(Point center, double radius);
    [[nodiscard]] static Path ellipse(const Rect& box);
    [[nodiscard]] static Path line(Point from, Point to);
    [[nodiscard]] static Path polygon(const std::vector<Point>& corners);
    [[nodiscard]] static Path polyline(const std::vector<Point>& points);
    /// A slice of a pie, or with an inner radius a piece of a ring.
    [[nodiscard]] static Path sector(Point center, double radius, double fromAngle, double toAngle,
                                     double innerRadius = 0);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    /// An arc, joined by a line to what came before it.
    Path& arc(Point center, double radius, double fromAngle, double toAngle);
    Path& close();

    [[nodiscard]] const std::vector<Contour>& contours() const { return _contours; }

private:
    Path& ellipticArc(Point center, Point radii, double fromAngle, double toAngle);

    std::vector<Contour> _contours;
};

} // namespace display
