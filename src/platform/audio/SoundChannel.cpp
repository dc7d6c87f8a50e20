/*
 * Passes the caller's controls on to the shared voice and relays its end notice as
 * `soundComplete`.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/Voice.h"

namespace platform {

SoundChannel::SoundChannel(std::shared_ptr<Voice> voice) : _voice(std::move(voice)) {
    _voice->completed.connect([this] { soundComplete.emit(); }).release();
}

SoundChannel::~SoundChannel() {
    // The listener holds `this`, and `AudioDevice::update` may keep the voice alive a little
    // longer than the channel, so it must be disconnected here.
    _voice->completed.clear();
    _voice->silence();
}

void SoundChannel::setVolume(double volume) {
    _voice->setVolume(volume);
}

double SoundChannel::volume() const {
    return _voice->volume();
}

void SoundChannel::setPan(double pan) {
    _voice->setPan(pan);
}

void SoundChannel::pause() {
    _voice->setPaused(true);
}

void SoundChannel::resume() {
    _voice->setPaused(false);
}

double SoundChannel::position() const {
    return _voice->position();
}

bool SoundChannel::ended() const {
    return _voice->ended();
}

} // namespace platform
