#pragma once

#include "display/scene/Container.h"
#include "display/texture/Texture.h"

namespace display {

class Image;

/// A container with a timeline of frames, numbered from 0. It starts out playing and loops, and advances while it
/// stands in a running tree. Frames are pictures, or whatever the listeners of `frameShown` make of the children.
class MovieClip : public Container {
public:
    static constexpr double DEFAULT_FRAMES_PER_SECOND = 30;

    explicit MovieClip(int totalFrames = 1, double framesPerSecond = DEFAULT_FRAMES_PER_SECOND);
    /// A flip book, drawn beneath any children that are added later.
    explicit MovieClip(std::vector<Texture> frames, double framesPerSecond = DEFAULT_FRAMES_PER_SECOND);

    [[nodiscard]] int currentFrame() const { return _currentFrame; }
    [[nodiscard]] int totalFrames() const { return _totalFrames; }
    [[nodiscard]] bool playing() const { return _playing; }

    void play() { _playing = true; }
    void stop() { _playing = false; }
    void gotoAndStop(int frame);
    /// Stops, and steps on by one frame unless this is the last.
    void nextFrame() { gotoAndStop(_currentFrame + 1); }
    /// Calls back whenever the clip comes to this frame.
    void onFrame(int frame, std::function<void()> callback);

    /// Sent whenever the clip comes to another frame; playing skips none.
    base::Signal<int> frameShown;

private:
    void advance(double seconds);
    void show(int frame);

    int _totalFrames;
    double _secondsPerFrame;
    int _currentFrame = 0;
    double _secondsOnFrame = 0;
    bool _playing = true;
};

} // namespace display
