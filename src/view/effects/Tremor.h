#pragma once

#include "display/geometry/Geometry.h"

namespace view {

/// The brief shake after an explosion. It runs on the application's clock, so it lasts as long at any game speed.
class Tremor {
public:
    static constexpr double DEFAULT_SECONDS = 0.1;

    /// Also restarts one that is running.
    void start(double seconds = DEFAULT_SECONDS);
    /// This frame's displacement in map pixels: 0 or -1 on each axis.
    [[nodiscard]] display::Point nextOffset() const;

private:
    double _endTime = -1;
};

} // namespace view
