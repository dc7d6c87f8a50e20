#pragma once

#include "platform/audio/AudioDevice.h"

#include <AL/al.h>

#include <cstdint>
#include <span>

namespace platform {

/// Samples in the mixer's memory. It must outlive the sources that play it.
class AlBuffer {
public:
    AlBuffer(std::span<const std::int16_t> samples, int channels) : _frames(std::ssize(samples) / channels) {
        alGenBuffers(1, &_name);
        alBufferData(_name, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), AudioDevice::SAMPLE_RATE);
    }
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;
    ~AlBuffer() { alDeleteBuffers(1, &_name); }

    [[nodiscard]] ALuint name() const { return _name; }
    [[nodiscard]] std::int64_t frames() const { return _frames; }

private:
    ALuint _name = 0;
    std::int64_t _frames;
};

/// One of the mixer's inputs. Its name is 0 when the mixer had none left.
class AlSource {
public:
    AlSource() { alGenSources(1, &_name); }
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;
    ~AlSource() {
        if (_name != 0)
            alDeleteSources(1, &_name);
    }

    [[nodiscard]] ALuint name() const { return _name; }
    [[nodiscard]] ALint get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_name, property, &value);
        return value;
    }

private:
    ALuint _name = 0;
};

} // namespace platform
