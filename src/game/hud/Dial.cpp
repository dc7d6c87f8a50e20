/*
 * Lays out all ticks once, hidden, and then shows progress by switching their visibility.
 */
#include "game/hud/Dial.h"

#include "base/Math.h"
#include "game/HudLayout.h"

namespace game {

Dial::Dial(const Look& look) {
    setTouchable(false);
    const int ticks = base::toInt(std::ceil(base::TWO_PI / look.radiansPerTick));
    for (int i = 0; i < ticks; ++i) {
        const double fromTop = i * look.radiansPerTick;
        display::Image& tick = addCentered(*this, look.tick, look.tickScale);
        tick.setRotation(fromTop);
        tick.setPosition(look.radius * std::sin(fromTop), -look.radius * std::cos(fromTop));
        tick.setVisible(false);
    }
}

// The count is rounded up, so any progress above 0 lights a tick: 0.3 of 12 ticks gives 4. Only
// ticks between the old and new counts are touched, and the ticks must stay the only children.
void Dial::setProgress(double progress) {
    const double share = std::clamp(progress, 0.0, 1.0);
    const auto lit = static_cast<std::size_t>(base::toInt(std::ceil(share * static_cast<double>(numChildren()))));
    for (std::size_t i = std::min(lit, _litTicks); i < std::max(lit, _litTicks); ++i)
        childAt(i).setVisible(i < lit);
    _litTicks = lit;
}

} // namespace game
