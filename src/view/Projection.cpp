/*
 * Converts between world points and map pixels with one fixed tilt and scale, without perspective.
 * Points are measured from the pivot and then treated as steps, so toMap and stepOf share one
 * formula.
 */
#include "view/Projection.h"

#include "data/GlobalConstants.h"

namespace view {
namespace {

constexpr double FIELD_OF_VIEW = base::toRadians(54.432);
constexpr double DOLLY_DISTANCE = 100;
constexpr display::Point SCREEN_PIVOT{data::APPLICATIONWIDTH / 2.0, data::APPLICATIONHEIGHT / 2.0};

// Makes the width seen at the dolly distance fill the application's width. These constants may be
// set at run time, so the static initialisers of other source files must not count on them.
const double SCALE = data::APPLICATIONWIDTH / (2 * DOLLY_DISTANCE * std::tan(FIELD_OF_VIEW / 2));
const double COS_TILT = std::cos(Projection::CAMERA_ANGLE);
const double SIN_TILT = std::sin(Projection::CAMERA_ANGLE);

} // namespace

double Projection::scale() {
    return SCALE;
}

double Projection::groundSqueeze() {
    return COS_TILT;
}

display::Point Projection::toMap(const world::Point3D& point) {
    return SCREEN_PIVOT + stepOf(point - PIVOT);
}

double Projection::depthOf(const world::Point3D& point) {
    return COS_TILT * (point.z - PIVOT.z) - SIN_TILT * (point.y - PIVOT.y);
}

display::Point Projection::stepOf(const world::Point3D& step) {
    return {SCALE * step.x, -SCALE * (COS_TILT * step.y + SIN_TILT * step.z)};
}

world::Point3D Projection::toGround(display::Point point) {
    // Subtracting the drawn origin cancels both pivots, which leaves a plain step to invert at
    // height 0.
    const display::Point fromOrigin = point - toMap({});
    return {fromOrigin.x / SCALE, -fromOrigin.y / (SCALE * COS_TILT), 0};
}

bool Projection::isVisiblePoint(display::Point point) {
    const int x = base::toInt(point.x);
    const int y = base::toInt(point.y);
    // Both edges count as visible, so x may equal the map's width.
    return x >= 0 && x <= MAP_WIDTH && y >= 0 && y <= MAP_HEIGHT;
}

} // namespace view
