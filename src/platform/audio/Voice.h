#pragma once

#include "platform/audio/AlHandles.h"
#include "platform/audio/Mp3Decoder.h"

#include <deque>

namespace platform {

/// The mixer's side of a channel. It plays an effect from its one buffer, or a stream from a queue of short ones. Once
/// it has been silenced it holds nothing of the device, and so may outlive it.
///
/// A mono recording is steered by one pan law of our own: it plays on two sources that stand at the two speakers, and
/// their gains share its power between them, so that a panned sound is never louder than a centred one. The mixer's
/// own steering would make it up to twice as loud at the side. A stereo recording is heard as it was mixed.
class Voice {
public:
    Voice(Sound sound, PlayOptions options);

    /// Both are false when there was no free source or nothing to play.
    [[nodiscard]] bool startEffect(const AlBuffer& buffer, int channels);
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
        Chunk(std::span<const std::int16_t> samples, int channels, std::int64_t start)
            : buffer(samples, channels), firstFrame(start) {}

        AlBuffer buffer;
        std::int64_t firstFrame;
    };

    [[nodiscard]] std::int64_t startFrame() const;
    /// Takes the sources that a recording of so many channels needs. False when the mixer has none left.
    bool takeSources(int channels);
    template <class Action>
    void forEachSource(Action action) {
        for (auto* source : {&_source, &_partner})
            if (*source)
                action((*source)->name());
    }
    /// The gains of the sources, from the volume and the pan.
    void applyGains();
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
    /// The only source of a stereo recording; the left one of a mono recording, whose right one is `_partner`.
    std::optional<AlSource> _source;
    std::optional<AlSource> _partner;
};

} // namespace platform
