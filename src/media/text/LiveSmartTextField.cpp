/*
 * Shows a number that waits, then grows by a fixed step each frame until it reaches its target,
 * where the frame handler disconnects itself.
 */
#include "media/text/LiveSmartTextField.h"

#include "display/Stage.h"

#include <fmt/core.h>

#include <cmath>

namespace media {
namespace {

// One and a half seconds in frames; multiplying first keeps the half in integer arithmetic.
constexpr int DELAY_FRAMES = display::Stage::FRAME_RATE * 3 / 2;
constexpr int COUNTING_FRAMES = display::Stage::FRAME_RATE;

} // namespace

LiveSmartTextField::LiveSmartTextField(double count, std::string prefix, std::string suffix, std::string_view style)
    : SmartTextField({}, style), _prefix(std::move(prefix)), _suffix(std::move(suffix)), _target(count),
      _waitingFrames(DELAY_FRAMES), _frames(enterFrame().connect([this] { countFrame(); })) {
    setAnchor(display::Align::Center);
    showValue();
}

void LiveSmartTextField::extend(int characters) {
    _characters = characters;
    showValue();
}

void LiveSmartTextField::countFrame() {
    if (_waitingFrames > 0) {
        --_waitingFrames;
        return;
    }
    // Rounding up keeps the steps whole and may end the count early: at 60 counting frames, a
    // target of 100 gives steps of 2 and takes 50 frames.
    _value += std::ceil(_target / COUNTING_FRAMES);
    if (_value >= _target) {
        _value = _target;
        _frames.disconnect();
    }
    showValue();
}

void LiveSmartTextField::showValue() {
    // The width is a minimum: with 3 characters, 7 shows as 007 and 1234 stays whole.
    setText(fmt::format("{}{:0>{}}{}", _prefix, _value, _characters, _suffix));
}

} // namespace media
