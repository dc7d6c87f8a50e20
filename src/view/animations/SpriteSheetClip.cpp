/*
 * Picks the frame for a direction and a time.
 */
#include "view/animations/SpriteSheetClip.h"

#include "base/Math.h"

#include <algorithm>

namespace view {

bool SpriteSheetClip::goTo(double angle, double time, Playback playback) {
    const auto frames = animation().frames(AnimationInfo::slotOf(angle));
    const auto count = static_cast<int>(frames.size());
    // Times before the start count as frame 0. At 10 fps with 4 frames, 0.5 s gives 5: a loop
    // shows frame 1, a single play holds 3.
    const int due = std::max(0, base::roundHalfUp((time - _startTime) * animation().fps()));
    const bool complete = playback == Playback::Once && due >= count;
    _frame = complete ? count - 1 : due % count;
    showFrame(frames[_frame]);
    return complete;
}

} // namespace view
