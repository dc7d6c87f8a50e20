/*
 * Draws a ring of twelve spokes once and then only rotates it, by one spoke at each tick of a
 * timer that lives from `onAddedToStage` to `onRemovedFromStage`.
 */
#include "widgets/decorations/Loading.h"

#include "base/Math.h"

namespace widgets {
namespace {

constexpr int SPOKES = 12;
constexpr double SPOKE_ANGLE = base::TWO_PI / SPOKES;
constexpr double STEP_SECONDS = 0.07;

} // namespace

Loading::Loading(display::Rgb color) {
    setName("loading");
    setTouchable(false);
    // Opacity grows with the angle: spoke 3 stands at 90 degrees with 0.25, and spoke 12 closes
    // the circle at the top, fully opaque.
    for (int spoke = 1; spoke <= SPOKES; ++spoke) {
        const auto turn = display::Matrix::rotation(spoke * SPOKE_ANGLE);
        fill(display::Path::polygon(
                 {turn.apply({-1, -12}), turn.apply({2, -12}), turn.apply({1, -5}), turn.apply({0, -5})}),
             {color, static_cast<double>(spoke) / SPOKES});
    }
}

void Loading::onAddedToStage() {
    _timer = platform::Scheduler::getInstance().every(STEP_SECONDS, [this] {
        // A step equals the spoke spacing, so the spokes land on each other's places and only the
        // brightness seems to travel. A full turn takes 12 * 0.07 = 0.84 seconds.
        _step = (_step + 1) % SPOKES;
        setRotation(_step * SPOKE_ANGLE);
    });
}

} // namespace widgets
