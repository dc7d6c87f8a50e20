/*
 * Holds the recording behind a `Sound` and decodes it on demand, either whole for an effect or
 * just to measure its length. Copies share one `SoundData`, so what one copy decodes or measures
 * serves the others.
 */
#include "platform/audio/Sound.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mp3Decoder.h"
#include "platform/audio/SoundData.h"

namespace platform {

// The view points into `mp3` or `buffer`, so both must outlive a decoder that reads it. A failed
// read gives an empty view, which decodes to nothing.
base::ByteView SoundData::recording(base::Bytes& buffer) const {
    if (file.empty())
        return mp3;
    try {
        buffer = base::readFile(file).value_or(base::Bytes());
    } catch (const base::Error& error) {
        base::log::warning("A sound cannot be played: {}", error.what());
        buffer.clear();
    }
    return buffer;
}

Sound::Sound(base::Bytes mp3, Kind kind) : _data(std::make_shared<SoundData>(SoundData{std::move(mp3), kind})) {}

Sound::Sound(std::filesystem::path file)
    : _data(std::make_shared<SoundData>(SoundData{{}, Kind::Stream, std::move(file)})) {}

void Sound::decode() const {
    if (_data->kind == Kind::Stream || !_data->samples.empty())
        return;
    Mp3Decoder decoder(_data->mp3, Mp3Decoder::Layout::AsRecorded);
    _data->samples = decoder.read(decoder.length());
    _data->channels = decoder.channels();
}

double Sound::duration() const {
    if (!_data->duration) {
        base::Bytes buffer;
        Mp3Decoder decoder(_data->recording(buffer), Mp3Decoder::Layout::AsRecorded);
        // Measured once and kept, even when 0: 88200 frames make 2 seconds.
        _data->duration = static_cast<double>(decoder.length()) / AudioDevice::SAMPLE_RATE;
    }
    return *_data->duration;
}

} // namespace platform
