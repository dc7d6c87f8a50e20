#pragma once

#include "media/audio/BroadcastManager.h"
#include "media/audio/SoundManager.h"
#include "world/geom/Point3D.h"

namespace view {

/// An effect and how loud it is played. Without a name it is silence.
struct SoundCue {
    std::string_view name{};
    double volume = 1;
};

/// -1 at the left edge of the map and 1 at the design stage's width; not clipped beyond.
[[nodiscard]] double calcPan(const world::Point3D& point);
/// The same, from full left to full right.
[[nodiscard]] double stereoPan(const world::Point3D& point);

/// Plays an effect from where a point is seen. It starts on the next frame unless `options` say otherwise; their
/// volume and pan are not used. Null when it was refused.
media::SoundHandle playSound(const SoundCue& cue, const world::Point3D& source,
                             media::SfxOptions options = {.delayPlay = true});
/// Stops the effect, if any, and forgets it.
void stopSound(media::SoundHandle& sound);

void playRadio(std::string_view code, const world::Point3D& speaker,
               media::BroadcastMode mode = media::BroadcastMode::Default);

} // namespace view
