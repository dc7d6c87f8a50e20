#pragma once

#include "platform/audio/Sound.h"

#include <optional>

namespace platform {

/// What the copies of a `Sound` share.
struct SoundData {
    /// The recording: `mp3`, or else the file read into `buffer`. Empty when that file cannot be read.
    [[nodiscard]] base::ByteView recording(base::Bytes& buffer) const;

    base::Bytes mp3;
    Sound::Kind kind;
    /// Set for a stream that keeps nothing in `mp3`.
    std::filesystem::path file{};
    std::optional<double> duration{};
    /// A decoded effect, until the mixer takes it over.
    std::vector<std::int16_t> samples{};
    int channels = 0;
};

} // namespace platform
