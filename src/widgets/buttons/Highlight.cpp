/*
 * Lays a faint light over an area of a button and fades it in and out as the pointer enters and
 * leaves.
 */
#include "widgets/buttons/Highlight.h"

#include "display/scene/Shape.h"

namespace widgets {

void addHighlight(display::Container& button, const display::Rect& area) {
    constexpr double LIGHT_UP_SECONDS = 0.15;
    constexpr double DIM_SECONDS = 0.4;

    auto& light = button.add<display::Shape>(area, display::Color{display::WHITE, 0.08});
    light.strokeRect(area.inflated(-0.5, -0.5), 1, {display::WHITE, 0.45});
    light.setAlpha(0);
    // Otherwise the light, lying on top, could take the pointer from what is beneath it.
    light.setTouchable(false);

    button.setUseHandCursor(true);
    button.on(display::Pointer::RollOver, [&light](display::PointerEvent&) { light.tween(LIGHT_UP_SECONDS).alpha(1); });
    button.on(display::Pointer::RollOut, [&light](display::PointerEvent&) { light.tween(DIM_SECONDS).alpha(0); });
}

} // namespace widgets
