/*
 * Turns the seconds between frames into steps through a looping timeline. `advance` saves up time
 * and pays for each step with one frame's duration, and changes of frame go through `show`, which
 * clamps the number and tells the listeners. The flip book is a single image that listens too.
 */
#include "display/scene/MovieClip.h"

#include "display/scene/Image.h"

namespace display {

MovieClip::MovieClip(int totalFrames, double framesPerSecond)
    : _totalFrames(std::max(totalFrames, 1)), _secondsPerFrame(1 / framesPerSecond) {
    if (_totalFrames > 1)
        everyFrame([this](double seconds) { advance(seconds); });
}

MovieClip::MovieClip(std::vector<Texture> frames, double framesPerSecond)
    : MovieClip(static_cast<int>(frames.size()), framesPerSecond) {
    if (frames.empty())
        return;
    auto& picture = add<Image>(frames.front());
    // The image keeps the connection, so the callback ends with the picture that it captures.
    picture.listen(frameShown,
                   [&picture, frames = std::move(frames)](int frame) { picture.setTexture(frames[frame]); });
}

void MovieClip::gotoAndStop(int frame) {
    _playing = false;
    _secondsOnFrame = 0;
    show(frame);
}

void MovieClip::onFrame(int frame, std::function<void()> callback) {
    listen(frameShown, [frame, callback = std::move(callback)](int shown) {
        if (shown == frame)
            callback();
    });
}

void MovieClip::advance(double seconds) {
    // After a stall the clip goes on from where it was, rather than racing to catch up.
    constexpr double LONGEST_STEP_SECONDS = 0.1;
    constexpr double TOLERANCE_SECONDS = 1e-6;
    if (!_playing)
        return;
    _secondsOnFrame += std::min(seconds, LONGEST_STEP_SECONDS);
    const Ref<MovieClip> self = this;
    // Listeners may stop or remove the clip, so both are checked before each step. At 30 frames
    // per second, a step of 0.1 seconds shows three frames.
    while (self && _playing && _secondsOnFrame >= _secondsPerFrame - TOLERANCE_SECONDS) {
        _secondsOnFrame -= _secondsPerFrame;
        show((_currentFrame + 1) % _totalFrames);
    }
}

void MovieClip::show(int frame) {
    frame = std::clamp(frame, 0, _totalFrames - 1);
    if (std::exchange(_currentFrame, frame) != frame)
        frameShown.emit(frame);
}

} // namespace display
