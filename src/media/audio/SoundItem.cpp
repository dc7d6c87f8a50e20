/*
 * Wraps a channel of the audio device that exists only from play to the end or stop; volume and
 * pan are kept in the item, so they can be set before it plays.
 */
#include "media/audio/SoundItem.h"

namespace media {

SoundItem::SoundItem(platform::Sound sound, std::string soundName)
    : _sound(std::move(sound)), _name(std::move(soundName)) {}

bool SoundItem::play(double startSeconds, bool loop) {
    stop();
    _paused = false;
    _channel =
        openChannel({.volume = _transform.volume, .pan = _transform.pan, .startSeconds = startSeconds, .loop = loop});
    if (!_channel)
        return false;
    _channel->soundComplete
        .connect([this] {
            // The channel goes first so that active is already false for the listeners:
            // BroadcastManager could not start its next line otherwise.
            stop();
            soundComplete.emit();
        })
        .release();
    return true;
}

void SoundItem::pause() {
    // _paused lets only the first of several calls in a row reach the channel.
    if (_channel && !std::exchange(_paused, true))
        _channel->pause();
}

void SoundItem::resume() {
    if (_channel && std::exchange(_paused, false))
        _channel->resume();
}

void SoundItem::setSoundTransform(const SoundTransform& transform) {
    _transform = transform;
    if (_channel) {
        _channel->setVolume(transform.volume);
        _channel->setPan(transform.pan);
    }
}

std::unique_ptr<platform::SoundChannel> SoundItem::openChannel(const platform::PlayOptions& options) {
    return platform::AudioDevice::getInstance().play(_sound, options);
}

} // namespace media
