#pragma once

#include "base/Signal.h"
#include "platform/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace media {

struct SoundTransform {
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// One playable sound, and the handle of an effect that plays.
class SoundItem {
public:
    explicit SoundItem(platform::Sound sound, std::string soundName = {});
    virtual ~SoundItem() = default;
    SoundItem(const SoundItem&) = delete;
    SoundItem& operator=(const SoundItem&) = delete;

    /// Starts afresh. False when the device gives no channel.
    bool play(double startSeconds = 0, bool loop = false);
    void stop() { _channel.reset(); }
    void pause();
    /// Goes on from where it paused; changes nothing otherwise.
    void resume();
    /// True from `play` until it ends or is stopped, also while paused.
    [[nodiscard]] bool active() const { return _channel != nullptr; }

    [[nodiscard]] const SoundTransform& soundTransform() const { return _transform; }
    /// Applies at once, or at the start when it still waits.
    void setSoundTransform(const SoundTransform& transform);

    [[nodiscard]] const std::string& soundName() const { return _name; }
    /// In seconds.
    [[nodiscard]] double length() const { return _sound.duration(); }

    /// It has played to its end.
    base::Signal<> soundComplete;

protected:
    [[nodiscard]] virtual std::unique_ptr<platform::SoundChannel> openChannel(const platform::PlayOptions& options);

private:
    platform::Sound _sound;
    std::string _name;
    SoundTransform _transform;
    std::unique_ptr<platform::SoundChannel> _channel;
    bool _paused = false;
};

} // namespace media
