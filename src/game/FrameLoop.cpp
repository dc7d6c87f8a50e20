/*
 * Drives the battle once per frame: it tunes the graphics quality to the measured frame rate,
 * steps world and view by the chosen game speed, and renders. Any state change marks the next
 * played frame as a resumption, whose measured length is replaced by the maximum step.
 */
#include "game/FrameLoop.h"

#include "platform/Scheduler.h"
#include "progress/Settings.h"

namespace game {
namespace {

constexpr std::size_t FPS_WINDOW_FRAMES = 120;
// Between 35 and 45 nothing is changed, which keeps the quality from flipping back and forth.
constexpr double LOW_FPS = 35;
constexpr double GOOD_FPS = 45;

} // namespace

FrameLoop::FrameLoop(const Battle& battle)
    : _battle(battle), _fpsCounter(FPS_WINDOW_FRAMES),
      _stateChanged(battle.state.changed.connect([this] { _resuming = true; })) {}

void FrameLoop::advance(double seconds) {
    // Runs on the first frame even if the battle is paused, and before any step.
    if (_frameNum == 0)
        _battle.world.enterGame();
    if (_battle.state.get() == State::Play && seconds > 0) {
        // The length of the first frame after a pause says nothing about play.
        const bool resuming = std::exchange(_resuming, false);
        // Quality gets the uncapped length, so that slow frames count in full, while the
        // simulation step is capped.
        adaptQuality(resuming ? MAX_STEP_SECONDS : seconds);
        play(resuming ? MAX_STEP_SECONDS : std::min(seconds, MAX_STEP_SECONDS));
    }
    ++_frameNum;
}

void FrameLoop::adaptQuality(double seconds) {
    // The counter runs on played time, so a pause does not look like one very long frame.
    _playedSeconds += seconds;
    _fpsCounter.nextFrame(_playedSeconds);
    const double fps = _fpsCounter.getFps();
    const double now = platform::Scheduler::getInstance().now();
    if (fps < LOW_FPS)
        progress::Settings::getInstance().speedUp(now);
    else if (fps > GOOD_FPS)
        progress::Settings::getInstance().qualityUp(now);
}

void FrameLoop::play(double stepSeconds) {
    const int speed = progress::Settings::getInstance().gameSpeed();
    const bool slowMotion = speed < 0;
    // A speed of -3 plays only frames 0, 3, 6 and so on.
    if (slowMotion && _frameNum % -speed != 0)
        return;

    // A speed of 2 makes two steps of full length in one frame, followed by a single rendering.
    const int steps = slowMotion ? 1 : speed;
    _battle.view.prepare();
    // A step may end the battle, or bring up a tutorial screen.
    for (int step = 0; step < steps && _battle.state.get() == State::Play; ++step) {
        _battle.world.iteration(steps, stepSeconds);
        _battle.view.iteration(stepSeconds);
    }
    _battle.view.render();
}

} // namespace game
