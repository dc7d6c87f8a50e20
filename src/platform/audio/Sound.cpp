#include "platform/audio/Sound.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mp3Decoder.h"
#include "platform/audio/SoundData.h"

namespace platform {

Sound::Sound(base::Bytes mp3, Kind kind) : _data(std::make_shared<SoundData>(SoundData{std::move(mp3), kind})) {}

void Sound::decode() const {
    if (_data->kind == Kind::Stream || !_data->samples.empty())
        return;
    Mp3Decoder decoder(_data->mp3, Mp3Decoder::Layout::AsRecorded);
    _data->samples = decoder.read(decoder.length());
    _data->channels = decoder.channels();
}

double Sound::duration() const {
    if (!_data->duration) {
        Mp3Decoder decoder(_data->mp3, Mp3Decoder::Layout::AsRecorded);
        _data->duration = static_cast<double>(decoder.length()) / AudioDevice::SAMPLE_RATE;
    }
    return *_data->duration;
}

} // namespace platform
