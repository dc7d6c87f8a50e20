#pragma once

#include "display/tween/TweenGroup.h"
#include "media/audio/SoundItem.h"

#include <functional>
#include <memory>

namespace media {

/// A piece of music with its fades. The fade is a factor on the volume and not the volume itself, so that changing
/// the volume never loses the stop or pause at the end of a fade. A new fade replaces a running one, and 0 seconds
/// means at once.
class MusicTrack {
public:
    explicit MusicTrack(std::unique_ptr<SoundItem> sound) : _sound(std::move(sound)) {}

    /// Starts from the beginning, silent until `fadeIn`.
    void cue();
    /// Goes on from where it is, paused or half faded, up to the full volume.
    void fadeIn(double seconds);
    /// Stops at the end of the fade.
    void fadeOut(double seconds);
    void fadeOutAndPause(double seconds);
    void setVolume(double volume);

    [[nodiscard]] SoundItem& sound() const { return *_sound; }

private:
    void fadeTo(double gain, double seconds, const std::function<void()>& atEnd);
    void setGain(double gain);

    std::unique_ptr<SoundItem> _sound;
    double _volume = 1;
    double _gain = 0;
    display::TweenGroup _fade;
};

} // namespace media
