#include "platform/audio/Voice.h"

#include "base/Math.h"
#include "platform/audio/SoundData.h"

#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {
namespace {

/// Two seconds in the queue carry a stream over the loading of a level.
constexpr std::int64_t CHUNK_FRAMES = AudioDevice::SAMPLE_RATE / 4;
constexpr std::size_t QUEUED_CHUNKS = 8;

double clampedOrZero(double value, double low, double high) {
    return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

/// The share of a mono recording's amplitude that each speaker gets: the sine and cosine of a quarter turn, so that
/// the two powers always add up to the same. A centred sound gives each speaker 0.707.
std::array<double, 2> panGains(double pan) {
    const double angle = (pan + 1) * std::numbers::pi / 4;
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

Voice::Voice(Sound sound, PlayOptions options) : _sound(std::move(sound)), _options(std::move(options)) {}

bool Voice::takeSources(int channels) {
    _source.emplace();
    if (channels == 1)
        _partner.emplace();
    return _source->name() != 0 && (channels != 1 || _partner->name() != 0);
}

bool Voice::startEffect(const AlBuffer& buffer, int channels) {
    if (!takeSources(channels))
        return false;
    forEachSource([&](ALuint source) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.name()));
        alSourcei(source, AL_LOOPING, _options.loop ? AL_TRUE : AL_FALSE);
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(std::min(startFrame(), buffer.frames() - 1)));
    });
    return play();
}

bool Voice::startStream() {
    _decoder.emplace(_sound._data->recording(_recording), Mp3Decoder::Layout::AsRecorded);
    if (_decoder->channels() == 0 || !takeSources(_decoder->channels()))
        return false;
    if (startFrame() > 0)
        _decoder->seek(startFrame());
    refill();
    return play();
}

std::int64_t Voice::startFrame() const {
    return std::max(base::toInt(_options.startSeconds * AudioDevice::SAMPLE_RATE), 0);
}

bool Voice::play() {
    // Each source of a mono recording stands at its speaker; a stereo one goes to the speakers as it was mixed.
    const bool mono = _partner.has_value();
    forEachSource([&](ALuint source) {
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, mono ? AL_FALSE : AL_TRUE);
    });
    if (mono) {
        alSource3f(_source->name(), AL_POSITION, -1, 0, 0);
        alSource3f(_partner->name(), AL_POSITION, 1, 0, 0);
    }
    applyGains();
    // Together, so that the two halves of a mono recording stay on the same sample.
    std::vector<ALuint> names;
    forEachSource([&](ALuint source) { names.push_back(source); });
    alSourcePlayv(static_cast<ALsizei>(names.size()), names.data());
    return true;
}

void Voice::setVolume(double volume) {
    _options.volume = clampedOrZero(volume, 0, 1);
    applyGains();
}

void Voice::setPan(double pan) {
    _options.pan = clampedOrZero(pan, -1, 1);
    applyGains();
}

void Voice::applyGains() {
    if (!_source)
        return;
    if (!_partner) {
        alSourcef(_source->name(), AL_GAIN, static_cast<float>(_options.volume));
        return;
    }
    const auto [left, right] = panGains(_options.pan);
    alSourcef(_source->name(), AL_GAIN, static_cast<float>(_options.volume * left));
    alSourcef(_partner->name(), AL_GAIN, static_cast<float>(_options.volume * right));
}

void Voice::setPaused(bool paused) {
    _paused = paused;
    if (!_source)
        return;
    const bool wasPaused = _source->get(AL_SOURCE_STATE) == AL_PAUSED;
    forEachSource([&](ALuint source) {
        if (paused)
            alSourcePause(source);
        else if (wasPaused)
            alSourcePlay(source);
    });
}

double Voice::position() const {
    if (!_source || _source->get(AL_SOURCE_STATE) == AL_STOPPED)
        return _sound.duration();
    std::int64_t frame = _source->get(AL_SAMPLE_OFFSET);
    for (const Chunk& chunk : _queue) {
        if (frame < chunk.buffer.frames()) {
            frame += chunk.firstFrame;
            break;
        }
        frame -= chunk.buffer.frames();
    }
    return static_cast<double>(frame) / AudioDevice::SAMPLE_RATE;
}

void Voice::update() {
    if (!_source || _paused)
        return;
    // Read first: a source that stops after the refill would otherwise be restarted on chunks it has played.
    const bool stopped = _source->get(AL_SOURCE_STATE) != AL_PLAYING;
    refill();
    if (!stopped)
        return;
    if (_queue.empty()) {
        silence();
        completed.emit();
    } else {
        forEachSource([](ALuint source) { alSourcePlay(source); });
    }
}

void Voice::silence() {
    _partner.reset();
    _source.reset();
    _queue.clear();
    _decoder.reset();
    _recording = {};
}

void Voice::refill() {
    // A chunk may go once every source that plays it is done with it.
    int played = _source->get(AL_BUFFERS_PROCESSED);
    if (_partner)
        played = std::min(played, _partner->get(AL_BUFFERS_PROCESSED));
    for (; played > 0 && !_queue.empty(); --played) {
        forEachSource([](ALuint source) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
        });
        _queue.pop_front();
    }
    while (_decoder && _queue.size() < QUEUED_CHUNKS)
        if (!queueChunk() && !(continueStream() && queueChunk()))
            _decoder.reset();
}

bool Voice::queueChunk() {
    const std::int64_t start = _decoder->position();
    const auto samples = _decoder->read(CHUNK_FRAMES);
    if (samples.empty())
        return false;
    const ALuint buffer = _queue.emplace_back(samples, _decoder->channels(), start).buffer.name();
    forEachSource([&](ALuint source) { alSourceQueueBuffers(source, 1, &buffer); });
    return true;
}

bool Voice::continueStream() {
    const std::optional<Sound> following = _options.loop ? _sound : _options.next ? _options.next() : std::nullopt;
    if (!following)
        return false;
    _decoder.reset();
    _sound = *following;
    // The queue of a source holds one format: a mono recording follows on as mono, anything after stereo as stereo.
    const bool mono = _partner.has_value();
    _decoder.emplace(_sound._data->recording(_recording),
                     mono ? Mp3Decoder::Layout::AsRecorded : Mp3Decoder::Layout::Stereo);
    if (_decoder->channels() == (mono ? 1 : 2))
        return true;
    _decoder.reset();
    return false;
}

} // namespace platform
