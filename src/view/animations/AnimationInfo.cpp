/*
 * Cuts an animation's frames out of its atlas and fills a table from whole degrees to directions,
 * so that a lookup by angle needs no search.
 */
#include "view/animations/AnimationInfo.h"

#include "base/Math.h"

#include <cmath>

namespace view {
namespace {

TextureInfo cut(const display::Texture& atlas, const FrameDescription& frame) {
    return {atlas.region(display::rectOf(frame.x, frame.y, frame.width, frame.height)),
            display::pointOf(frame.pivotX, frame.pivotY)};
}

} // namespace

AnimationInfo::AnimationInfo(const AnimationDescription& description, const display::Texture& atlas)
    : _fps(description.fps), _scale(description.scale) {
    const auto& directions = description.directions;
    for (std::size_t index = 0; index < directions.size(); ++index) {
        auto& frames = _directions.emplace_back();
        for (const FrameDescription& frame : directions[index].frames)
            frames.push_back(cut(atlas, frame));

        const std::size_t next = (index + 1) % directions.size();
        const int from = directions[index].rotationDegrees;
        // The last direction wraps round to the first, hence the added 360. With directions 0 and
        // 90, the gaps are 90 and 270: degrees 45 to 224 show 90, the rest 0. A single direction
        // has a gap of 360 and fills all slots.
        const int gap = directions[next].rotationDegrees - from + (next == 0 ? SLOT_COUNT : 0);
        for (int step = 0; step < gap; ++step)
            _slots[(from + step) % SLOT_COUNT] = static_cast<std::uint16_t>(2 * step < gap ? index : next);
    }
}

int AnimationInfo::slotOf(double angle) {
    constexpr double DEGREES_PER_RADIAN = 180 / base::PI;
    // The remainder keeps the sign of the angle: -90 degrees becomes slot 270.
    const int slot = base::toInt(std::fmod(angle * DEGREES_PER_RADIAN, SLOT_COUNT));
    return slot < 0 ? slot + SLOT_COUNT : slot;
}

} // namespace view
