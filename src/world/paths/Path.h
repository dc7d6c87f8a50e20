#pragma once

#include "world/paths/IPath.h"

#include <span>
#include <variant>

namespace world {

/// Segments start where the path has ended so far.
struct Line {
    Point3D endPoint;
};

struct CubicBezier {
    Point3D c1;
    Point3D c2;
    Point3D endPoint;
};

using Segment = std::variant<Line, CubicBezier>;

/// One straight piece of a path's approximation.
struct Polyline {
    Position3D start; ///< level, facing along the piece
    Point3D end;
    double length = 0;
    double cumulativeLength = 0; ///< the length of the path up to `end`

    Polyline(const Point3D& from, const Point3D& to, double lengthBefore = 0);

    /// The position `rest` world units before the end.
    [[nodiscard]] Position3D positionBeforeEnd(double rest) const;
    /// Whether two pieces meet in the ground plane; touching counts.
    [[nodiscard]] bool hasIntersection(const Polyline& other) const;
};

/// A start point and a run of lines and curves, looked up by binary search over straight pieces. That is quick enough
/// for flight routes; roads, which every attacker asks in every step, are baked into a PathBaked.
class Path final : public IPath {
public:
    explicit Path(const Point3D& startPoint) : _startPoint(startPoint) {}

    /// A route through at least one point, with corners rounded when a radius is given.
    [[nodiscard]] static Path createByPoints(std::span<const Point3D> points, std::optional<double> radius = {});

    Path& addSegment(const Segment& segment);
    Path& addPoints(std::span<const Point3D> points, std::optional<double> radius = {});

    [[nodiscard]] Position3D getPoint(double distance) const override;
    [[nodiscard]] const Point3D& lastPoint() const { return _pieces.empty() ? _startPoint : _pieces.back().end; }

    [[nodiscard]] const std::vector<Polyline>& approximatedSegments() const { return _pieces; }

    /// The lane at a sideways offset, positive to the left.
    [[nodiscard]] Path getEquidistantPath(double offset) const;
    /// This path turned about the vertical by `heading`, then moved by `offset`.
    [[nodiscard]] Path transform(double heading, const Point3D& offset) const;

private:
    void addPiece(const Point3D& end);
    void addCorner(const Point3D& corner, const Point3D& next, double radius);

    Point3D _startPoint;
    std::vector<Polyline> _pieces;
};

} // namespace world
