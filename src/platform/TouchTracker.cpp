/*
 * Keeps the fingers in the order in which they came down and turns their changes into pointer or
 * zoom events. A move or lift of a finger that was not pressed here gives nothing.
 */
#include "platform/TouchTracker.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::optional<InputEvent> TouchTracker::press(const Finger& finger) {
    _fingers.push_back(finger);
    // Only a press sets this anew, so the finger left over from a pinch does not become a moving
    // pointer.
    _pinched = _fingers.size() > 1;
    if (_pinched)
        return std::nullopt;
    return PointerInput{PointerAction::Down, finger.x, finger.y, true};
}

std::optional<InputEvent> TouchTracker::move(const Finger& finger) {
    const auto known = std::ranges::find(_fingers, finger.id, &Finger::id);
    if (known == _fingers.end())
        return std::nullopt;
    const double spanBefore = span();
    *known = finger;
    if (!_pinched)
        return PointerInput{PointerAction::Move, finger.x, finger.y, true};
    if (spanBefore == 0 || span() == 0 || span() == spanBefore)
        return std::nullopt;
    // A span that grows from 100 to 150 pixels gives a factor of 1.5 around the midpoint.
    return ZoomInput{span() / spanBefore, (_fingers[0].x + _fingers[1].x) / 2, (_fingers[0].y + _fingers[1].y) / 2};
}

std::optional<InputEvent> TouchTracker::lift(const Finger& finger) {
    const bool known = std::erase_if(_fingers, [&](const Finger& other) { return other.id == finger.id; }) > 0;
    if (!known || !_fingers.empty())
        return std::nullopt;
    return PointerInput{_pinched ? PointerAction::Cancel : PointerAction::Up, finger.x, finger.y, true};
}

double TouchTracker::span() const {
    return _fingers.size() < 2 ? 0 : std::hypot(_fingers[0].x - _fingers[1].x, _fingers[0].y - _fingers[1].y);
}

} // namespace platform
