/*
 * Builds a route out of straight pieces and looks positions up on them. Lines, curves and rounded
 * corners all end in addPiece, which joins a piece to the last point and updates the running
 * length. That running length rises from piece to piece, which the binary search in getPoint
 * relies on.
 */
#include "world/paths/Path.h"

#include <algorithm>

namespace world {

namespace {

constexpr int PIECES_PER_CURVE = 100;
/// How far from a corner its handles stand, as a share of the radius; close to a circle's.
constexpr double HANDLE_SHARE = 0.45;

Point3D curvePoint(const Point3D& start, const CubicBezier& curve, double t) {
    const auto& [c1, c2, end] = curve;
    // The cubic Bezier formula sorted by powers of t; it yields the start at t = 0 and the end at
    // t = 1.
    return (end + (c1 - c2) * 3 - start) * (t * t * t) + (start - c1 * 2 + c2) * (3 * t * t) + (c1 - start) * (3 * t) +
           start;
}

bool rangesOverlap(double a1, double a2, double b1, double b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

bool liesToOneSide(const Polyline& piece, const Polyline& line) {
    const Point3D along = line.end - line.start;
    const auto side = [&](const Point3D& p) { return along.x * (p.y - line.start.y) - along.y * (p.x - line.start.x); };
    // The cross products have equal signs only when both ends lie on the same side. An end exactly
    // on the line gives 0 and so counts as touching.
    return side(piece.start) * side(piece.end) > 0;
}

} // namespace

Polyline::Polyline(const Point3D& from, const Point3D& to, double lengthBefore)
    : start(from), end(to), length(from.distanceCubicTo(to)), cumulativeLength(lengthBefore + length) {
    // Only the heading is set, so the position stays level even where the piece climbs.
    start.setAlphaTau(getAlphaBetween(from, to));
}

Position3D Polyline::positionBeforeEnd(double rest) const {
    Position3D position = start;
    // The test of `length` keeps a piece between two equal points from dividing by zero.
    position.moveTo(rest > 0 && length > 0 ? interiorPoint(end, start, rest / length) : end);
    return position;
}

bool Polyline::hasIntersection(const Polyline& other) const {
    return rangesOverlap(start.x, end.x, other.start.x, other.end.x) &&
           rangesOverlap(start.y, end.y, other.start.y, other.end.y) && !liesToOneSide(other, *this) &&
           !liesToOneSide(*this, other);
}

Path Path::createByPoints(std::span<const Point3D> points, std::optional<double> radius) {
    return Path(points.front()).addPoints(points.subspan(1), radius);
}

Path& Path::addSegment(const Segment& segment) {
    if (const auto* curve = std::get_if<CubicBezier>(&segment)) {
        // A copy, because lastPoint refers into the path's own pieces and changes with each one
        // added.
        const Point3D start = lastPoint();
        for (int i = 1; i <= PIECES_PER_CURVE; ++i)
            addPiece(curvePoint(start, *curve, static_cast<double>(i) / PIECES_PER_CURVE));
    } else {
        addPiece(std::get<Line>(segment).endPoint);
    }
    return *this;
}

Path& Path::addPoints(std::span<const Point3D> points, std::optional<double> radius) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last point has no next one to turn toward, so it is reached by a straight piece.
        if (radius && i + 1 < points.size())
            addCorner(points[i], points[i + 1], *radius);
        else
            addPiece(points[i]);
    }
    return *this;
}

void Path::addCorner(const Point3D& corner, const Point3D& next, double radius) {
    const auto legToward = [&](const Point3D& neighbour) {
        const double distance = corner.distanceCubicTo(neighbour);
        // Half the distance at most, so that neighbouring curves cannot overlap. With radius 10
        // and the next corner 12 away, the curve ends after 6; the next corner then sees 6 left
        // and starts its own curve 3 before itself.
        return distance > 0 ? (neighbour - corner) * (std::min(radius, distance / 2) / distance) : Point3D{};
    };
    // Measured before addPiece below moves the last point.
    const Point3D back = legToward(lastPoint());
    const Point3D ahead = legToward(next);
    addPiece(corner + back);
    addSegment(CubicBezier{corner + back * HANDLE_SHARE, corner + ahead * HANDLE_SHARE, corner + ahead});
}

void Path::addPiece(const Point3D& end) {
    _pieces.emplace_back(lastPoint(), end, length());
    setLength(_pieces.back().cumulativeLength);
}

Position3D Path::getPoint(double distance) const {
    if (_pieces.empty())
        return Position3D(_startPoint);
    distance = clampDistance(distance);
    // Finds the first piece that ends beyond the distance. With ends at 3 and 7, distance 3 gives
    // the start of the second piece, already with its heading. The full length finds none and
    // falls back to the last piece.
    const auto holder = std::ranges::upper_bound(_pieces, distance, {}, &Polyline::cumulativeLength);
    const Polyline& piece = holder == _pieces.end() ? _pieces.back() : *holder;
    return piece.positionBeforeEnd(piece.cumulativeLength - distance);
}

Path Path::getEquidistantPath(double offset) const {
    if (_pieces.empty())
        return Path(_startPoint);
    const auto shift = [offset](const Polyline& piece) {
        // A quarter turn to the left of the piece's direction: facing +x, a positive offset moves
        // toward +y.
        return Point3D{-piece.start.direction().y, piece.start.direction().x, 0} * offset;
    };
    Path lane(_startPoint + shift(_pieces.front()));
    // Each joint moves by the normal of the piece that follows it, so the lane has as many pieces
    // as this path.
    for (const Polyline& piece : std::span(_pieces).subspan(1))
        lane.addPiece(piece.start + shift(piece));
    lane.addPiece(lastPoint() + shift(_pieces.back()));
    return lane;
}

Path Path::transform(double heading, const Point3D& offset) const {
    Position3D frame(offset);
    frame.setAlphaTau(heading);
    Path moved(frame.transformedSumVector(_startPoint));
    for (const Polyline& piece : _pieces)
        moved.addPiece(frame.transformedSumVector(piece.end));
    return moved;
}

} // namespace world
