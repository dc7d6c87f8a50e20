/*
 * Shows progress as a white rectangle that is redrawn on each change, above a text line as wide as
 * the full bar.
 */
#include "widgets/decorations/ProgressBar.h"

#include "data/ScreenGeometry.h"
#include "media/text/FontsAsset.h"

namespace widgets {
namespace {

constexpr double STATUS_GAP = 10;
constexpr double SMALL_SCREEN_TEXT_SCALE = 0.66;

display::TextFormat statusFormat() {
    // This is a copy, so shrinking the size on small screens leaves the shared style as it is.
    display::TextFormat format = media::FontsAsset::getStyle("progress-status");
    if (data::ScreenGeometry::getInstance().screenSize == data::ScreenSize::Small)
        format.size *= SMALL_SCREEN_TEXT_SCALE;
    return format;
}

} // namespace

ProgressBar::ProgressBar(double width, double height)
    : _size{width, height}, _bar(add<display::Shape>()), _status(add<media::SmartTextField>("", statusFormat())) {
    _status.setWidth(width);
    _status.setY(height + STATUS_GAP);
}

// Callers keep `progress` within 0 to 1, since it is not clamped here. At 0.25 a bar 400 wide is
// filled to 100. The old rectangle must be cleared first, or a falling value would not show.
void ProgressBar::setProgress(double progress) {
    if (change(_progress, progress))
        _bar.clear().fillRect({0, 0, _size.x * progress, _size.y}, display::WHITE);
}

} // namespace widgets
