/*
 * Runs two streaks of light along the edges of a frame, driven by one countdown. `advance` lowers
 * `_pause` on each frame: above zero the streaks are hidden, and from zero down to `-PASS_SECONDS`
 * its value sets their positions. The scroll rectangle crops them to the frame, so they can start
 * and end outside it.
 */
#include "widgets/decorations/Flare.h"

#include "display/Stage.h"
#include "display/scene/Shape.h"

namespace widgets {
namespace {

constexpr double FIRST_PAUSE_SECONDS = 3;
constexpr double PASS_SECONDS = 0.4;

/// `direction` is the streak's length along one axis.
std::unique_ptr<display::Shape> makeStreak(display::Point direction) {
    using display::WHITE;
    const auto glint = display::Paint::linear({}, direction, {{0, {WHITE, 0}}, {0.5, {WHITE, 0.5}}, {1, {WHITE, 0}}});
    // One component of `direction` is 0, and the lower limit of 1 gives the streak its thickness
    // there.
    auto streak = std::make_unique<display::Shape>(
        display::Rect{0, 0, std::max(direction.x, 1.0), std::max(direction.y, 1.0)}, glint);
    streak->setVisible(false);
    return streak;
}

} // namespace

Flare::Flare(double frameWidth, double frameHeight, double intervalSeconds, double length)
    : _frame{frameWidth, frameHeight}, _interval(intervalSeconds), _length(length), _pause(FIRST_PAUSE_SECONDS) {
    setName("flare");
    setTouchable(false);
    setScrollRect(display::Rect{0, 0, frameWidth, frameHeight});
    _across = &addChild(makeStreak({length, 0}));
    _across->setName("across");
    _down = &addChild(makeStreak({0, length}));
    _down->setName("down");
    everyFrame([this](double) { advance(); });
}

void Flare::advance() {
    _pause -= 1.0 / display::Stage::FRAME_RATE;
    // The interval runs from the end of one pass to the start of the next. Resetting before the
    // streaks are placed keeps `share` within 0 to 1.
    if (_pause < -PASS_SECONDS)
        _pause = _interval;

    const bool passing = _pause <= 0;
    _across->setVisible(passing);
    _down->setVisible(passing);
    if (passing) {
        const double share = -_pause / PASS_SECONDS;
        // With a frame 300 wide and a length of 150, x goes from -150 through 75 at half time to
        // 300.
        _across->setX((_frame.x + _length) * share - _length);
        _down->setY((_frame.y + _length) * share - _length);
    }
}

} // namespace widgets
