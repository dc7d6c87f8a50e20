#pragma once

#include "game/Battle.h"
#include "progress/FpsCounter.h"

namespace game {

/// Advances the world and the view while the battle plays, at the chosen speed, and trades quality for frame rate.
class FrameLoop {
public:
    /// A stalled frame moves the world no further than this in each step.
    static constexpr double MAX_STEP_SECONDS = 1.0 / 30;

    explicit FrameLoop(const Battle& battle);

    /// Call it on every frame, in every state. The first call runs the world's start triggers.
    void advance(double seconds);

private:
    void adaptQuality(double seconds);
    void play(double stepSeconds);

    Battle _battle;
    progress::FpsCounter _fpsCounter;
    /// The frame rate is measured on this clock, which stands still during a pause.
    double _playedSeconds = 0;
    int _frameNum = 0;
    bool _resuming = true;
    base::Connection _stateChanged;
};

} // namespace game
