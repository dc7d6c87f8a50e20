#pragma once

#include "base/Signal.h"

#include <memory>

namespace platform {

class Voice;

/// One playing of a sound. Dropping the channel stops it, without `soundComplete`.
class SoundChannel {
public:
    explicit SoundChannel(std::shared_ptr<Voice> voice);
    ~SoundChannel();

    /// From 0 (silent) to 1 (as recorded).
    void setVolume(double volume);
    [[nodiscard]] double volume() const;
    /// From -1 (left) to 1 (right).
    void setPan(double pan);
    void pause();
    void resume();
    /// Seconds from the beginning of the sound that is being heard.
    [[nodiscard]] double position() const;
    [[nodiscard]] bool ended() const;

    /// Sent between frames once the sound has played to its end. The listener may drop the channel.
    base::Signal<> soundComplete;

private:
    std::shared_ptr<Voice> _voice;
};

} // namespace platform
