/*
 * Shows a short message on a dark ground, measured in device pixels, then fades it out and removes
 * it. The constructor sets the timer and lays out the first version; `standAbove` and
 * `standAtStatus` only change the stored position and call `build`, which lays everything out
 * anew. Moving the notice therefore does not restart its time on screen.
 */
#include "app/startup/SaveNotice.h"

#include "data/Resources.h"
#include "data/ScreenGeometry.h"
#include "data/Text.h"
#include "display/scene/Shape.h"
#include "media/text/SmartTextField.h"

#include <algorithm>

namespace app {
namespace {

// In device pixels, as the start-up's status line, which stands 10 below the 4 high bar, 150 above the bottom.
constexpr double LINE_RISE = 150 - 4 - 10;
constexpr double SHOWN_SECONDS = 6;
constexpr double FADE_SECONDS = 0.5;

// The ground, in device pixels. It is as opaque as that of the start-up's failure.
constexpr double SIDE_MARGIN = 40;
constexpr double PADDING = 4;
constexpr double GAP = 6;
constexpr double GROUND_ALPHA = 0.7;

} // namespace

SaveNotice::SaveNotice(std::string_view name, std::string_view textKey) : _textKey(textKey) {
    setName(std::string(name));
    setTouchable(false);
    setScale(1 / data::ScreenGeometry::getInstance().scale);
    build();
    tween(FADE_SECONDS).delay(SHOWN_SECONDS).alpha(0).onComplete([this] { removeFromParent(); });
}

void SaveNotice::standAbove(double stageY) {
    _above = stageY;
    build();
}

void SaveNotice::standAtStatus(double clearOfStageY) {
    _above.reset();
    _clearOf = clearOfStageY;
    build();
}

void SaveNotice::build() {
    const auto& geometry = data::ScreenGeometry::getInstance();
    removeChildren();
    // Added before the text so that it lies beneath, but filled last, since its size depends on
    // the wrapped text.
    auto& ground = add<display::Shape>();
    auto& text = add<media::SmartTextField>(data::Text::replacePlaceholders(data::Resources::getText(_textKey)),
                                            "progress-status");
    text.wrapAt(geometry.deviceWidth - 2 * SIDE_MARGIN);
    // Stage heights times the scale give device pixels. With a device height of 600, a scale of 1
    // and `_clearOf` at 480, the status line's 464 gives way to 490, and the ground begins at 486,
    // 6 below 480.
    const double statusTop = std::max(geometry.deviceHeight - LINE_RISE, _clearOf * geometry.scale + GAP + PADDING);
    if (_above) {
        text.setAnchor(display::Align::Center, display::VerticalAlign::Bottom);
        text.setPosition(geometry.deviceWidth / 2.0, *_above * geometry.scale - GAP - PADDING);
    } else {
        text.setAnchor(display::Align::Center, display::VerticalAlign::Top);
        text.setPosition(geometry.deviceWidth / 2.0, statusTop);
    }
    const display::Point size{text.textWidth() + 2 * PADDING, text.textHeight() + 2 * PADDING};
    const double top = _above ? *_above * geometry.scale - GAP - size.y : statusTop - PADDING;
    ground.fillRect({(geometry.deviceWidth - size.x) / 2, top, size.x, size.y}, {display::BLACK, GROUND_ALPHA});
}

} // namespace app
