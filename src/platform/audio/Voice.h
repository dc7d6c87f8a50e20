#pragma once

#include "platform/audio/AlHandles.h"
#include "platform/audio/Mp3Decoder.h"

#include <deque>

namespace platform {

/// The mixer's side of a channel. It plays an effect from its one buffer, or a stream from a queue of short ones. Once
/// it has been silenced it holds nothing of the device, and so may outlive it.
class Voice {
public:
    Voice(Sound sound, PlayOptions options);

    /// Both are false when there was no free source or nothing to play.
    [[nodiscard]] bool startEffect(const AlBuffer& buffer);
    [[nodiscard]] bool startStream();

    void setVolume(double volume);
    [[nodiscard]] double volume() const { return _options.volume; }
    void setPan(double pan);
    void setPaused(bool paused);
    [[nodiscard]] double position() const;
    [[nodiscard]] bool ended() const { return !_source; }

    /// Feeds a stream, and sends `completed` when the last sample has been played.
    void update();
    void silence();

    base::Signal<> completed;

private:
    struct Chunk {
        Chunk(std::span<const std::int16_t> samples, std::int64_t start) : buffer(samples, 2), firstFrame(start) {}

        AlBuffer buffer;
        std::int64_t firstFrame;
    };

    [[nodiscard]] std::int64_t startFrame() const;
    bool play();
    void refill();
    bool queueChunk();
    /// Moves the decoder on to what follows the sound. False when nothing does.
    bool continueStream();

    Sound _sound;
    PlayOptions _options;
    bool _paused = false;
    /// What the decoder reads, for a stream that keeps its file on disk.
    base::Bytes _recording;
    std::optional<Mp3Decoder> _decoder;
    std::deque<Chunk> _queue;
    std::optional<AlSource> _source;
};

} // namespace platform
