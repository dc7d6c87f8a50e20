#pragma once

#include "view/animations/GameImage.h"

namespace view {

enum class Playback { Loop, Once };

/// Shows the frame of an animation that a direction and a time pick. It has no clock of its own, so it follows
/// whichever its owner goes by: the battle's, a unit's or the application's.
class SpriteSheetClip : public GameImage {
public:
    using GameImage::GameImage;

    /// `angle` is in radians, anticlockwise from east. True when a clip played once has passed its last frame, which
    /// it then holds.
    bool goTo(double angle, double time = 0, Playback playback = Playback::Loop);
    /// The time that counts as the first frame.
    void setStartTime(double time) { _startTime = time; }

    [[nodiscard]] int currentFrame() const { return _frame; }

private:
    double _startTime = 0;
    int _frame = 0;
};

} // namespace view
