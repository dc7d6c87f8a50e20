/*
 * Describes a wreck's way by a start, a travel vector and a number of pieces, from which corner
 * computes each joint when needed. The constructor adds up the piece lengths once, and getPoint
 * walks the same joints again to find the piece that holds a distance.
 */
#include "world/paths/DeathPath.h"

#include <algorithm>

namespace world {

namespace {

constexpr int FALL_PIECES = 20;

} // namespace

DeathPath::DeathPath(const Position3D& from, const Point3D& travel, int pieceCount)
    : _from(from), _travel(travel), _pieceCount(pieceCount) {
    for (int i = 0; i < pieceCount; ++i)
        setLength(length() + corner(i).distanceCubicTo(corner(i + 1)));
}

DeathPath DeathPath::slide(const Position3D& from, double length) {
    // The height is one leg of a right triangle: from height 3, a length of 5 leaves 4 ahead for a
    // level start. A length shorter than the height leaves 0, a drop straight down.
    const double ahead = std::sqrt(std::max(0.0, length * length - from.z * from.z));
    Point3D end = from.transformedSumVector({ahead, 0, 0});
    end.z = 0;
    return {from, end - from, 1};
}

DeathPath DeathPath::fall(const Position3D& from, double speed) {
    Point3D travel = from.direction() * (speed * fallSeconds(from.z));
    travel.z = -std::max(0.0, from.z);
    return {from, travel, FALL_PIECES};
}

double DeathPath::fallSeconds(double height) {
    // Solves height = G * t * t / 2 for the time, so a height of 7.35 takes one second.
    return std::sqrt(2 * std::max(0.0, height) / G);
}

Point3D DeathPath::corner(int index) const {
    const double t = static_cast<double>(index) / _pieceCount;
    // Sideways travel is even while the drop grows with the square of t: halfway through the time,
    // half the way but only a quarter of the height is gone.
    return _from + Point3D{_travel.x * t, _travel.y * t, _travel.z * t * t};
}

Position3D DeathPath::getPoint(double distance) const {
    if (length() == 0)
        return _from;
    distance = clampDistance(distance);
    Polyline piece(corner(0), corner(1));
    // The bound on `i` keeps the last piece when the distance equals the full length.
    for (int i = 1; i < _pieceCount && piece.cumulativeLength <= distance; ++i)
        piece = Polyline(corner(i), corner(i + 1), piece.cumulativeLength);
    return piece.positionBeforeEnd(piece.cumulativeLength - distance);
}

} // namespace world
