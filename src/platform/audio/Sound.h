#pragma once

#include "base/Bytes.h"

#include <filesystem>
#include <memory>

namespace platform {

struct SoundData;

/// An mp3 file that can be played, any number of times at once. It is a cheap value; copies share the data.
class Sound {
public:
    enum class Kind {
        /// Decoded whole when it is first played, and kept: for short effects.
        Effect,
        /// Decoded piece by piece while it plays: for music.
        Stream,
    };

    /// Nothing is decoded yet. A file that turns out not to be mp3 gives no channel.
    explicit Sound(base::Bytes mp3, Kind kind = Kind::Effect);
    /// A stream that keeps none of its file in memory: each playing reads it. One that cannot be read gives no
    /// channel.
    explicit Sound(std::filesystem::path file);

    /// Decodes an effect ahead of its first playing. A worker may call it while no other thread uses the sound.
    void decode() const;
    /// In seconds; 0 for a file that is not mp3.
    [[nodiscard]] double duration() const;

private:
    friend class AudioDevice;
    friend class Voice;

    std::shared_ptr<SoundData> _data;
};

} // namespace platform
