/*
 * Places effects and radio lines in stereo by where their source appears on the map, then hands
 * them to the sound and broadcast managers.
 */
#include "view/Sounds.h"

#include "data/GlobalConstants.h"
#include "view/Projection.h"

#include <algorithm>

namespace view {

// A map x of 0 gives -1, and half the application's width gives 0.
double calcPan(const world::Point3D& point) {
    return 2 * Projection::toMap(point).x / data::APPLICATIONWIDTH - 1;
}

double stereoPan(const world::Point3D& point) {
    return std::clamp(calcPan(point), -1.0, 1.0);
}

media::SoundHandle playSound(const SoundCue& cue, const world::Point3D& source, media::SfxOptions options) {
    if (cue.name.empty())
        return nullptr;
    // Overwrites whatever volume and pan the caller passed.
    options.volume = cue.volume;
    options.pan = stereoPan(source);
    return media::SoundManager::getInstance().playSFX(cue.name, options);
}

void stopSound(media::SoundHandle& sound) {
    // The caller's handle is cleared before the stop, so a second call does nothing.
    if (const media::SoundHandle stopped = std::exchange(sound, nullptr))
        media::SoundManager::getInstance().stopSFX(stopped);
}

void playRadio(std::string_view code, const world::Point3D& speaker, media::BroadcastMode mode) {
    using media::BroadcastManager;
    BroadcastManager::getInstance().playBroadcast(code, BroadcastManager::DEFAULT_VOLUME, stereoPan(speaker), mode);
}

} // namespace view
