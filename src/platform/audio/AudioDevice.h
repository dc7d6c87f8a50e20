#pragma once

#include "base/Service.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

enum class AudioOutput {
    /// The system's sound device; `None` when it has none.
    Speakers,
    /// Mixed into memory by `AudioDevice::render`.
    Loopback,
    None,
};

struct PlayOptions {
    double volume = 1;
    double pan = 0;
    double startSeconds = 0;
    /// Starts again from the beginning, without a gap, until the channel is dropped.
    bool loop = false;
    /// Joins further sounds on without a gap. It is asked a second or two before the present one runs out, and must
    /// not drop the channel; giving nothing lets the channel end.
    std::function<std::optional<Sound>()> next{};
};

/// Mixes the sounds that play. Without a device the game runs silent: no channel is given.
class AudioDevice : public base::Service<AudioDevice> {
public:
    static constexpr int SAMPLE_RATE = 44100;

    explicit AudioDevice(AudioOutput output);
    ~AudioDevice();

    [[nodiscard]] bool available() const { return _native != nullptr; }
    /// Null without a device, when all voices are busy, or when the sound cannot be decoded.
    [[nodiscard]] std::unique_ptr<SoundChannel> play(const Sound& sound, const PlayOptions& options = {});
    /// The channels that have neither ended nor been dropped.
    [[nodiscard]] int activeChannels() const;

    /// Feeds the streams and sends the end notices. The main loop calls it on every tick.
    void update();
    /// Mixes the next sample frames of a loopback device: left and right in turn, from -1 to 1.
    [[nodiscard]] std::vector<float> render(int frames);

private:
    struct Native;

    std::unique_ptr<Native> _native;
    std::vector<std::weak_ptr<Voice>> _voices;
};

} // namespace platform
