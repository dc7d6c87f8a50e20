#include "view/effects/BonusLabel.h"

#include "platform/Scheduler.h"
#include "view/Rounding.h"

namespace view {
namespace {

constexpr double BOX_HEIGHT = 20;
constexpr double RISE = 30;
constexpr double RISE_SECONDS = 1;
constexpr int FADE_STEPS = 4;

} // namespace

BonusLabel::BonusLabel(int amount, display::Point base)
    : TextField(std::to_string(amount), {.font = "eurostile-bmp", .size = 12, .color = 0xEDF5FF}),
      _base{std::trunc(base.x), std::trunc(base.y)}, _startTime(platform::Scheduler::getInstance().now()) {
    setAnchor(display::Align::Center, display::VerticalAlign::Center);
    rise(0);
    everyFrame([this] { rise((platform::Scheduler::getInstance().now() - _startTime) / RISE_SECONDS); });
}

void BonusLabel::rise(double share) {
    if (share >= 1) {
        removeFromParent();
        return;
    }
    setAlpha(quantize(1 - share, FADE_STEPS));
    setPosition(_base.x, std::trunc(_base.y - RISE * share) - BOX_HEIGHT / 2);
}

} // namespace view
