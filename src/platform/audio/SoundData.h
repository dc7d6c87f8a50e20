#pragma once

#include "platform/audio/Sound.h"

#include <optional>

namespace platform {

/// What the copies of a `Sound` share.
struct SoundData {
    base::Bytes mp3;
    Sound::Kind kind;
    std::optional<double> duration{};
    /// A decoded effect, until the mixer takes it over.
    std::vector<std::int16_t> samples{};
    int channels = 0;
};

} // namespace platform
