#pragma once

#include "world/geom/Point3D.h"

namespace levels {

/// The world point on which the battlefield's projection is centred.
inline constexpr world::Point3D ZERO_POINT{-5.72, 7.848, 0};

} // namespace levels
