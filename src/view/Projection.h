#pragma once

#include "base/Math.h"
#include "display/geometry/Geometry.h"
#include "levels/ZeroPoint.h"

namespace view {

/// The map picture spans this many map pixels, the coordinates of everything on the battlefield.
constexpr int MAP_WIDTH = 889;
constexpr int MAP_HEIGHT = 600;

/// The fixed oblique view from the south, between world units and map pixels (y down).
class Projection {
public:
    /// The tilt from the vertical.
    static constexpr double CAMERA_ANGLE = base::toRadians(35);
    /// The world point that lands in the middle of the design stage. It puts the world's origin in the middle of the
    /// map.
    static constexpr world::Point3D PIVOT = levels::ZERO_POINT;

    /// Map pixels for one world unit eastward.
    [[nodiscard]] static double scale();
    /// How much shorter a northward distance looks.
    [[nodiscard]] static double groundSqueeze();

    [[nodiscard]] static display::Point toMap(const world::Point3D& point);
    /// Grows toward the viewer: southward and upward.
    [[nodiscard]] static double depthOf(const world::Point3D& point);
    /// How a step in the world looks on the map.
    [[nodiscard]] static display::Point stepOf(const world::Point3D& step);
    /// The point at height 0 that is drawn at a map point.
    [[nodiscard]] static world::Point3D toGround(display::Point point);
    /// Whether the point lies on the map, wherever the camera looks.
    [[nodiscard]] static bool isVisiblePoint(display::Point point);
};

/// The clockwise angle of a step on the map, which is the rotation of a picture that points along it.
[[nodiscard]] inline double angleOf(display::Point step) {
    return std::atan2(step.y, step.x);
}

} // namespace view
