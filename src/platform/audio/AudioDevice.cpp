/*
 * Opens an OpenAL device and context, starts sounds on it and moves them along from tick to tick.
 * `play` gives the voice to the caller's channel and keeps only a weak reference, so dropping the
 * channel ends the voice. Effects share one decoded buffer per sound, while streams refill their
 * own queues from `update`. OpenAL calls act on the current context, so it must outlast the
 * sources and buffers.
 */
#include "platform/audio/AudioDevice.h"

#include "base/Log.h"
#include "platform/audio/SoundData.h"
#include "platform/audio/Voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <map>

namespace platform {
namespace {

struct AlcCloser {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    void operator()(ALCcontext* context) const {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

constexpr std::array<ALCint, 3> SPEAKER_ATTRIBUTES{ALC_HRTF_SOFT, ALC_FALSE, 0};
// A loopback context has to be told its format; stereo floats are what `render` reads. The 0 ends
// the list of pairs.
constexpr std::array<ALCint, 7> LOOPBACK_ATTRIBUTES{ALC_FORMAT_CHANNELS_SOFT,
                                                    ALC_STEREO_SOFT,
                                                    ALC_FORMAT_TYPE_SOFT,
                                                    ALC_FLOAT_SOFT,
                                                    ALC_FREQUENCY,
                                                    AudioDevice::SAMPLE_RATE,
                                                    0};

} // namespace

struct AudioDevice::Native {
    explicit Native(bool toMemory)
        : loopback(toMemory), device(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr)) {
        if (device)
            context.reset(
                alcCreateContext(device.get(), loopback ? LOOPBACK_ATTRIBUTES.data() : SPEAKER_ATTRIBUTES.data()));
    }

    /// Null when the sound cannot be decoded.
    const AlBuffer* bufferOf(const Sound& sound) {
        const auto& data = sound._data;
        if (const auto found = effects.find(data); found != effects.end())
            return &found->second;
        // Frees the buffers of sounds with no copy left. A voice holds a copy of its sound, so a
        // buffer that is playing stays.
        std::erase_if(effects, [](const auto& entry) { return entry.first.expired(); });
        sound.decode();
        // The samples move out, since the mixer keeps its own copy. A sound that yields none is
        // not remembered, and is tried again next time.
        const auto samples = std::exchange(data->samples, {});
        return samples.empty() ? nullptr : &effects.try_emplace(data, samples, data->channels).first->second;
    }

    bool loopback;
    // Destroyed from the bottom up: buffers while the context is current, then the context, then
    // the device.
    std::unique_ptr<ALCdevice, AlcCloser> device;
    std::unique_ptr<ALCcontext, AlcCloser> context;
    std::map<std::weak_ptr<SoundData>, AlBuffer, std::owner_less<>> effects;
};

AudioDevice::AudioDevice(AudioOutput output) {
    if (output == AudioOutput::None)
        return;
    auto native = std::make_unique<Native>(output == AudioOutput::Loopback);
    if (native->context && alcMakeContextCurrent(native->context.get()) == ALC_TRUE)
        _native = std::move(native);
    else
        base::log::warning("No sound device: the game runs silent");
}

// Channels may outlive the device, so their voices give back sources and buffers while the context
// still exists.
AudioDevice::~AudioDevice() {
    for (const auto& entry : _voices)
        if (const auto voice = entry.lock())
            voice->silence();
}

std::unique_ptr<SoundChannel> AudioDevice::play(const Sound& sound, const PlayOptions& options) {
    if (!_native)
        return nullptr;
    auto voice = std::make_shared<Voice>(sound, options);
    // `next` needs a queue to join sounds on, so with it even an effect is streamed.
    if (sound._data->kind == Sound::Kind::Stream || options.next) {
        if (!voice->startStream())
            return nullptr;
    } else if (const AlBuffer* buffer = _native->bufferOf(sound);
               !buffer || !voice->startEffect(*buffer, sound._data->channels)) {
        return nullptr;
    }
    _voices.push_back(voice);
    return std::make_unique<SoundChannel>(std::move(voice));
}

int AudioDevice::activeChannels() const {
    return static_cast<int>(
        std::ranges::count_if(_voices, [](const auto& entry) { return !entry.expired() && !entry.lock()->ended(); }));
}

void AudioDevice::update() {
    // Entries go only here, before the loop, so indices stay valid while listeners add voices.
    // Those wait for the next tick, as `count` is fixed.
    std::erase_if(_voices, [](const auto& entry) { return entry.expired(); });
    // By index: an end notice often starts the next sound.
    for (std::size_t i = 0, count = _voices.size(); i < count; ++i)
        if (const auto voice = _voices[i].lock())
            voice->update();
}

std::vector<float> AudioDevice::render(int frames) {
    // Zeros, so without a loopback device the result is silence of the same length: 441 frames
    // give 882 floats, or 10 ms.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    if (_native && _native->loopback)
        alcRenderSamplesSOFT(_native->device.get(), samples.data(), frames);
    return samples;
}

} // namespace platform
