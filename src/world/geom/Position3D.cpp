/*
 * Treats positions as coordinate frames: an offset is turned by pitch, then by heading, then
 * moved, and the subtraction undoes these steps in reverse order. The setters keep direction and
 * cached heading in step, either by storing both or by marking the heading stale so that getAlpha
 * works it out on the next call.
 */
#include "world/geom/Position3D.h"

namespace world {

namespace {

Point3D turnedAboutY(const Point3D& p, double angle) {
    if (angle == 0)
        return p;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {p.x * cos + p.z * sin, p.y, p.z * cos - p.x * sin};
}

Point3D turnedAboutZ(const Point3D& p, double angle) {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {p.x * cos - p.y * sin, p.x * sin + p.y * cos, p.z};
}

} // namespace

void Position3D::setDirection(const Point3D& direction) {
    _direction = direction;
    _alpha = base::NOT_A_NUMBER;
}

void Position3D::setDirectionByPoint(const Point3D& point) {
    const Point3D way = point - *this;
    // The way is scaled to length 1, which a distance of zero would turn into a division by zero.
    if (const double distance = way.length(); distance > 0)
        setDirection(way * (1 / distance));
}

void Position3D::setAlphaTau(double alpha, double tau) {
    _alpha = alpha;
    _direction = {std::cos(alpha), std::sin(alpha), 0};
    if (tau != 0 && !base::FastMath::isNaN(tau)) {
        _direction = _direction * std::cos(tau);
        // Set after the scaling by cos(tau), so that z is not scaled too and the direction keeps
        // length 1.
        _direction.z = std::sin(tau);
    }
}

double Position3D::getTau() const {
    return _direction.z == 0 ? 0 : std::atan2(_direction.z, Point3D{}.distanceSquareTo(_direction));
}

Point3D Position3D::transformedSumVector(const Point3D& offset) const {
    return point() + turnedAboutZ(turnedAboutY(offset, getTau()), getAlpha());
}

Position3D Position3D::transformedSum(const Position3D& add) const {
    Position3D sum(transformedSumVector(add));
    sum.setAlphaTau(getAlpha() + add.getAlpha(), getTau() + add.getTau());
    return sum;
}

Position3D Position3D::transformedSubstract(const Position3D& frame) const {
    // With a level frame at (10, 0) heading pi/2, the point (10, 5) differs by (0, 5) and turns
    // into (5, 0), five units ahead.
    Position3D local(turnedAboutY(turnedAboutZ(point() - frame, -frame.getAlpha()), -frame.getTau()));
    local.setAlphaTau(getAlpha() - frame.getAlpha(), getTau() - frame.getTau());
    return local;
}

} // namespace world
