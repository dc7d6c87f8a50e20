#include "platform/audio/Voice.h"

#include "base/Math.h"
#include "platform/audio/SoundData.h"

#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

/// Two seconds in the queue carry a stream over the loading of a level.
constexpr std::int64_t CHUNK_FRAMES = AudioDevice::SAMPLE_RATE / 4;
constexpr std::size_t QUEUED_CHUNKS = 8;
constexpr double SPEAKER_ANGLE = base::toRadians(30);
/// Where a source is heard from one speaker alone.
constexpr double FULL_PAN_ANGLE = base::toRadians(60);

double clampedOrZero(double value, double low, double high) {
    return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

} // namespace

Voice::Voice(Sound sound, PlayOptions options)
    : _sound(std::move(sound)), _options(std::move(options)), _source(std::in_place) {}

bool Voice::startEffect(const AlBuffer& buffer) {
    if (_source->name() == 0)
        return false;
    alSourcei(_source->name(), AL_BUFFER, static_cast<ALint>(buffer.name()));
    alSourcei(_source->name(), AL_LOOPING, _options.loop ? AL_TRUE : AL_FALSE);
    alSourcei(_source->name(), AL_SAMPLE_OFFSET, static_cast<ALint>(std::min(startFrame(), buffer.frames() - 1)));
    return play();
}

bool Voice::startStream() {
    _decoder.emplace(_sound._data->recording(_recording), Mp3Decoder::Layout::Stereo);
    if (_source->name() == 0 || _decoder->channels() == 0)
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
    alSourcei(_source->name(), AL_SOURCE_RELATIVE, AL_TRUE);
    setVolume(_options.volume);
    setPan(_options.pan);
    alSourcePlay(_source->name());
    return true;
}

void Voice::setVolume(double volume) {
    _options.volume = clampedOrZero(volume, 0, 1);
    if (_source)
        alSourcef(_source->name(), AL_GAIN, static_cast<float>(_options.volume));
}

void Voice::setPan(double pan) {
    if (!_source)
        return;
    // The mixer places a mono sound by its direction, and a stereo one by the angles of its channels (anticlockwise).
    pan = clampedOrZero(pan, -1, 1);
    const auto angle = static_cast<float>(pan * FULL_PAN_ANGLE);
    alSource3f(_source->name(), AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    const auto towardPan = [&](double rest) { return static_cast<float>(rest * (1 - std::abs(pan))) - angle; };
    const std::array angles{towardPan(SPEAKER_ANGLE), towardPan(-SPEAKER_ANGLE)};
    alSourcefv(_source->name(), AL_STEREO_ANGLES, angles.data());
    // Unpanned stereo goes straight to the speakers, which keeps music as wide as it was mixed.
    alSourcei(_source->name(), AL_DIRECT_CHANNELS_SOFT, pan == 0 ? AL_TRUE : AL_FALSE);
}

void Voice::setPaused(bool paused) {
    _paused = paused;
    if (!_source)
        return;
    if (paused)
        alSourcePause(_source->name());
    else if (_source->get(AL_SOURCE_STATE) == AL_PAUSED)
        alSourcePlay(_source->name());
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
        alSourcePlay(_source->name());
    }
}

void Voice::silence() {
    _source.reset();
    _queue.clear();
    _decoder.reset();
    _recording = {};
}

void Voice::refill() {
    for (int played = _source->get(AL_BUFFERS_PROCESSED); played > 0 && !_queue.empty(); --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source->name(), 1, &buffer);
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
    const ALuint buffer = _queue.emplace_back(samples, start).buffer.name();
    alSourceQueueBuffers(_source->name(), 1, &buffer);
    return true;
}

bool Voice::continueStream() {
    const std::optional<Sound> following = _options.loop ? _sound : _options.next ? _options.next() : std::nullopt;
    if (!following)
        return false;
    _decoder.reset();
    _sound = *following;
    _decoder.emplace(_sound._data->recording(_recording), Mp3Decoder::Layout::Stereo);
    return true;
}

} // namespace platform
