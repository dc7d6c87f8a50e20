/*
 * Shows an amount that floats up from a point and fades, driven by the scheduler's clock through a
 * callback on each frame.
 */
#include "view/effects/BonusLabel.h"

#include "platform/Scheduler.h"
#include "view/Rounding.h"

namespace view {
namespace {

/// The label stands centred above its point.
constexpr double BOX_WIDTH = 30;
constexpr double BOX_HEIGHT = 20;
constexpr double RISE = 30;
constexpr double RISE_SECONDS = 1;
constexpr int FADE_STEPS = 4;

} // namespace

BonusLabel::BonusLabel(int amount, display::Point base)
    : TextField(std::to_string(amount),
                {.font = "eurostile-bmp", .size = 12, .color = 0xEDF5FF, .align = display::Align::Center}),
      _base{std::trunc(base.x), std::trunc(base.y)}, _startTime(platform::Scheduler::getInstance().now()) {
    setName("bonusLabel");
    setWidth(BOX_WIDTH);
    setHeight(BOX_HEIGHT);
    // Places the label at once, before the first frame callback.
    rise(0);
    everyFrame([this] { rise((platform::Scheduler::getInstance().now() - _startTime) / RISE_SECONDS); });
}

void BonusLabel::rise(double share) {
    if (share >= 1) {
        removeFromParent();
        return;
    }
    setAlpha(quantize(1 - share, FADE_STEPS));
    // Coordinates are cut to whole pixels. From a base of (100, 200), half way through, the box's
    // corner is at x = 100 - 15 = 85 and y = 185 - 20 = 165.
    setPosition(_base.x - std::trunc(BOX_WIDTH / 2), std::trunc(_base.y - RISE * share) - BOX_HEIGHT);
}

} // namespace view
