#include "app/startup/SaveNotice.h"

#include "data/Resources.h"
#include "data/ScreenGeometry.h"
#include "data/Text.h"
#include "display/scene/Shape.h"
#include "media/text/SmartTextField.h"

namespace app {
namespace {

// In device pixels, as the start-up's status line, which stands 10 below the 4 high bar, 150 above the bottom.
constexpr double LINE_RISE = 150 - 4 - 10;
constexpr double SHOWN_SECONDS = 6;
constexpr double FADE_SECONDS = 0.5;

// A notice on a ground of its own, in device pixels. The ground is as opaque as that of the start-up's failure.
constexpr double SIDE_MARGIN = 40;
constexpr double PADDING = 4;
constexpr double GAP = 6;
constexpr double GROUND_ALPHA = 0.7;

} // namespace

SaveNotice::SaveNotice(std::string_view name, std::string_view textKey, std::optional<double> above) {
    const auto& geometry = data::ScreenGeometry::getInstance();
    setName(std::string(name));
    setTouchable(false);
    setScale(1 / geometry.scale);
    std::string words = data::Text::replacePlaceholders(data::Resources::getText(textKey));
    if (!above) {
        auto& line = add<media::SmartTextField>(std::move(words), "progress-status");
        line.setWidth(geometry.deviceWidth);
        line.setY(geometry.deviceHeight - LINE_RISE);
    } else {
        auto& ground = add<display::Shape>();
        auto& text = add<media::SmartTextField>(std::move(words), "progress-status");
        text.wrapAt(geometry.deviceWidth - 2 * SIDE_MARGIN);
        text.setAnchor(display::Align::Center, display::VerticalAlign::Bottom);
        const double bottom = *above * geometry.scale - GAP;
        text.setPosition(geometry.deviceWidth / 2.0, bottom - PADDING);
        const display::Point size{text.textWidth() + 2 * PADDING, text.textHeight() + 2 * PADDING};
        ground.fillRect({(geometry.deviceWidth - size.x) / 2, bottom - size.y, size.x, size.y},
                        {display::BLACK, GROUND_ALPHA});
    }
    tween(FADE_SECONDS).delay(SHOWN_SECONDS).alpha(0).onComplete([this] { removeFromParent(); });
}

} // namespace app
