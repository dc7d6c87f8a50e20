/*
 * Builds a row of arcs once, then moves and scales the whole group from the time since launch, so
 * a pooled wave can be launched again without rebuilding it.
 */
#include "view/effects/ScoutSeeking.h"

#include "display/scene/Image.h"
#include "media/pictures/TexturesAsset.h"
#include "view/Projection.h"
#include "world/Events.h"

#include <algorithm>

namespace view {
namespace {

constexpr int SECTOR_COUNT = 4;
constexpr double SECTOR_SPACING = 20;
constexpr double SMALLEST_SECTOR_SCALE = 0.4;
constexpr double SECTOR_SCALE_STEP = 0.04;
constexpr double INITIAL_SCALE = 0.2;
constexpr double FINAL_SCALE = 0.7;

} // namespace

ScoutSeeking::ScoutSeeking() {
    const display::Texture arc = media::gameTexture(REGION);
    for (int index = 0; index < SECTOR_COUNT; ++index) {
        auto& sector = add<display::Image>(arc);
        // The four arcs get scales 0.4, 0.44, 0.48 and 0.52, at x = 0, 20, 40 and 60.
        sector.setScale(SMALLEST_SECTOR_SCALE + SECTOR_SCALE_STEP * index);
        sector.setPosition(SECTOR_SPACING * index, -sector.height() / 2);
    }
    // The largest arc leads, and the axis of the group runs from the scout to the enemy.
    setPivot(localBounds().right(), 0);
}

void ScoutSeeking::launch(display::Point from, display::Point to, double time) {
    _from = from;
    _way = to - from;
    _startTime = time;
    setRotation(angleOf(_way));
    // Reads the three fields set above, so it comes last; it puts a reused wave at its new start
    // at once.
    goTo(time);
}

bool ScoutSeeking::goTo(double time) {
    const double share = (time - _startTime) / world::Detection::SEEK_SECONDS;
    // Halfway the scale is 0.35; below a share of 2/7 the floor of 0.2 holds.
    setScale(std::max(INITIAL_SCALE, FINAL_SCALE * share));
    setPosition(_from + _way * share);
    // A way shorter than one pixel counts as arrived at once.
    return share >= 1 || _way.length() < 1;
}

} // namespace view
