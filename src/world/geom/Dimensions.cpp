/*
 * Measures from a unit's reference point to its rectangular outline by finding which side the ray
 * leaves through.
 */
#include "world/geom/Dimensions.h"

#include "world/geom/Position3D.h"

namespace world {

Dimensions::Dimensions(double bow, double stern, double width)
    : _bow(bow), _stern(stern), _width(width), _bowCornerAngle(std::atan2(width / 2, bow)),
      _sternCornerAngle(std::atan2(width / 2, -stern)) {}

double Dimensions::getDistanceToEdge(double angle) const {
    // Left and right mirror each other. With bow 4, stern 2 and width 4, straight back gives -2 /
    // -1 = 2.
    const double fromBow = std::abs(Position3D::normalizeAlpha(angle));
    if (fromBow <= _bowCornerAngle)
        return _bow / std::cos(fromBow);
    if (fromBow < _sternCornerAngle)
        return _width / 2 / std::sin(fromBow);
    return -_stern / std::cos(fromBow);
}

} // namespace world
