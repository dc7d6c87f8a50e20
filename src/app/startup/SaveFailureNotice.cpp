#include "app/startup/SaveFailureNotice.h"

#include "data/Resources.h"
#include "data/ScreenGeometry.h"
#include "media/text/SmartTextField.h"

namespace app {
namespace {

// In device pixels, as the start-up's status line, which stands 10 below the 4 high bar, 150 above the bottom.
constexpr double LINE_RISE = 150 - 4 - 10;
constexpr double SHOWN_SECONDS = 6;
constexpr double FADE_SECONDS = 0.5;

} // namespace

SaveFailureNotice::SaveFailureNotice() {
    const auto& geometry = data::ScreenGeometry::getInstance();
    setName(NAME);
    setTouchable(false);
    setScale(1 / geometry.scale);
    auto& line = add<media::SmartTextField>(data::Resources::getText("SAVEFAILED"), "progress-status");
    line.setWidth(geometry.deviceWidth);
    line.setY(geometry.deviceHeight - LINE_RISE);
    tween(FADE_SECONDS).delay(SHOWN_SECONDS).alpha(0).onComplete([this] { removeFromParent(); });
}

} // namespace app
