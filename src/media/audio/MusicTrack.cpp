/*
 * Moves a gain between 0 and 1 and multiplies it with the volume: half-way through a fade, a
 * volume of 0.5 gives 0.25.
 */
#include "media/audio/MusicTrack.h"

namespace media {

void MusicTrack::cue() {
    _fade.clear();
    setGain(0);
    _sound->play();
}

void MusicTrack::fadeIn(double seconds) {
    _sound->resume();
    fadeTo(1, seconds, [] {});
}

void MusicTrack::fadeOut(double seconds) {
    fadeTo(0, seconds, [this] { _sound->stop(); });
}

void MusicTrack::fadeOutAndPause(double seconds) {
    fadeTo(0, seconds, [this] { _sound->pause(); });
}

void MusicTrack::setVolume(double volume) {
    _volume = volume;
    setGain(_gain);
}

void MusicTrack::fadeTo(double gain, double seconds, const std::function<void()>& atEnd) {
    // Dropping the running fade drops its end as well; otherwise a fadeIn begun during a fadeOut
    // would still be stopped when that one ran out.
    _fade.clear();
    if (seconds <= 0) {
        setGain(gain);
        atEnd();
        return;
    }
    _fade.add(seconds)
        .value(_gain, gain, [this](double value) { setGain(value); })
        .ease(display::Ease::Linear)
        .onComplete(atEnd);
}

void MusicTrack::setGain(double gain) {
    _gain = gain;
    _sound->setSoundTransform({.volume = _volume * _gain});
}

} // namespace media
