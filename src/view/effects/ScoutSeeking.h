#pragma once

#include "display/scene/Container.h"

#include <string_view>

namespace view {

/// The pulse that a recon unit sends at the enemy it marks: four arcs that swell as they travel.
class ScoutSeeking : public display::Container {
public:
    static constexpr std::string_view REGION = "wave";

    ScoutSeeking();

    /// Times are the battle's.
    void launch(display::Point from, display::Point to, double time);
    /// True once it has arrived.
    bool goTo(double time);

private:
    display::Point _from;
    display::Point _way;
    double _startTime = 0;
};

} // namespace view
