#pragma once

#include <string_view>
#include <vector>

namespace world {

struct Point2D {
    double x = 0;
    double y = 0;

    bool operator==(const Point2D&) const = default;
};

/// A closed outline in a plane: the last point joins the first.
class Polygon {
public:
    /// In whole numbers.
    struct Rect {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    explicit Polygon(std::vector<Point2D> points) : _points(std::move(points)) {}

    /// Reads "x,y" pairs, each a move from the point before while the last letter seen is "m".
    [[nodiscard]] static Polygon fromString(std::string_view text);

    [[nodiscard]] const std::vector<Point2D>& pointList() const { return _points; }
    /// The mean of the corners, summed in whole numbers; the origin for an empty polygon.
    [[nodiscard]] Point2D center() const;
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] bool insidePolygon(double x, double y) const;

private:
    std::vector<Point2D> _points;
};

} // namespace world
