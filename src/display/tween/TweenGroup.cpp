/*
 * Creates tweens that the stage's tweener keeps alive and advances, while the group holds weak
 * references through which it can end them or ask whether one still runs.
 */
#include "display/tween/TweenGroup.h"

#include "display/Stage.h"

#include <algorithm>

namespace display {

Tween& TweenGroup::start(DisplayObject* target, double seconds) {
    // Forgets tweens that the tweener has dropped, so that the list does not grow with every
    // start.
    std::erase_if(_tweens, [](const auto& entry) { return entry.expired(); });
    const auto tween = std::make_shared<Tween>(target, seconds);
    Stage::getInstance().tweener().add(tween);
    _tweens.push_back(tween);
    return *tween;
}

// A tween without tracks serves as a plain timer.
Tween& TweenGroup::after(double seconds, std::function<void()> callback) {
    return add(seconds).onComplete(std::move(callback));
}

void TweenGroup::clear() {
    // Only marks them; the tweener discards ended tweens at its next tick.
    for (const auto& entry : _tweens)
        if (const auto tween = entry.lock())
            tween->_ended = true;
    _tweens.clear();
}

bool TweenGroup::active() const {
    return std::ranges::any_of(_tweens, [](const auto& entry) { return !entry.expired() && !entry.lock()->_ended; });
}

} // namespace display
