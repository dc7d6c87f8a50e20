/*
 * Keeps one music track as _current and lays holds and the popup over it. Changes of mode go
 * through setState, which decides whether the playing track may carry on; switchTrack makes the
 * change itself, also when a track has played to its end. Holds and the popup leave _current as it
 * is: they decide audible, and followHolds pauses or resumes the track when that value flips.
 */
#include "media/audio/MusicManager.h"

#include "base/Collections.h"
#include "platform/Scheduler.h"

namespace media {
namespace {

constexpr double CROSS_FADE_SECONDS = 3;
constexpr double PAUSE_FADE_SECONDS = 2;

double now() {
    return platform::Scheduler::getInstance().now();
}

// Other changes of mode may keep the track: going from Main to Menu 30 s after the last switch
// lets it play on, after 50 s it gives way to another.
bool alwaysSwitches(MusicMode from, MusicMode to) {
    return from == MusicMode::Game || to == MusicMode::Game || to == MusicMode::Win || to == MusicMode::Lose;
}

} // namespace

void MusicManager::setTrack(std::unique_ptr<SoundItem> sound, const std::vector<MusicMode>& modes) {
    MusicTrack& track = keep(std::move(sound));
    for (const MusicMode mode : modes)
        _tracksByMode[mode].push_back(&track);
}

void MusicManager::setPopupSound(std::unique_ptr<SoundItem> sound) {
    _popupTrack = &keep(std::move(sound));
}

void MusicManager::setState(MusicMode state) {
    if (state == _state)
        return;
    // Both come before the switch, because switchTrack starts the new track audibly only when no
    // hold and no popup is left. A Focus hold stays.
    setPopup(false);
    resume(PauseReason::Battle);
    const MusicMode before = std::exchange(_state, state);
    // A track that has played out cannot carry over: the new mode would stay silent.
    if (_current && !_current->sound().active())
        _current = nullptr;
    if (!_current || alwaysSwitches(before, state) || timeoutOver())
        switchTrack(true);
}

void MusicManager::switchTrack(bool fading, bool checkTimeout) {
    if (checkTimeout && !timeoutOver())
        return;
    MusicTrack* next = pickOtherTrack();
    if (!next)
        return;

    const double seconds = fading ? CROSS_FADE_SECONDS : 0;
    if (_current)
        _current->fadeOut(seconds);
    _current = next;
    _current->cue();
    // Under a hold or a popup the new track is started and paused at once, so that followHolds can
    // later fade it in from its beginning.
    if (audible())
        _current->fadeIn(seconds);
    else
        _current->fadeOutAndPause(0);
    _trackEnded = _current->sound().soundComplete.connect([this] { switchTrack(); });
    _lastSwitch = now();
}

bool MusicManager::timeoutOver() const {
    return !_lastSwitch || now() - *_lastSwitch > HOLD_SECONDS;
}

void MusicManager::pause(PauseReason reason) {
    const bool wasAudible = audible();
    _holds.insert(reason);
    followHolds(wasAudible);
    // Only Focus silences the popup's track; under a Battle hold it plays on.
    if (reason == PauseReason::Focus && _popup && _popupTrack)
        _popupTrack->fadeOutAndPause(PAUSE_FADE_SECONDS);
}

void MusicManager::resume(PauseReason reason) {
    const bool wasAudible = audible();
    if (!_holds.erase(reason))
        return;
    followHolds(wasAudible);
    if (reason == PauseReason::Focus && _popup && _popupTrack)
        _popupTrack->fadeIn(PAUSE_FADE_SECONDS);
}

void MusicManager::setPopup(bool popup) {
    if (popup == _popup)
        return;
    const bool wasAudible = audible();
    _popup = popup;
    followHolds(wasAudible);
    if (!_popupTrack)
        return;
    // The popup's track starts over at each opening and stops on closing, whereas the mode's track
    // is only paused and goes on from where it was.
    if (popup) {
        _popupTrack->cue();
        _popupTrack->fadeIn(PAUSE_FADE_SECONDS);
    } else {
        _popupTrack->fadeOut(PAUSE_FADE_SECONDS);
    }
}

void MusicManager::setVolume(double volume) {
    _volume = volume;
    for (const auto& track : _tracks)
        track->setVolume(volume);
}

std::string_view MusicManager::currentTrack() const {
    return _current ? _current->sound().soundName() : std::string_view();
}

// _tracks is the sole owner and never drops a track, so the plain pointers kept elsewhere stay
// valid.
MusicTrack& MusicManager::keep(std::unique_ptr<SoundItem> sound) {
    MusicTrack& track = *_tracks.emplace_back(std::make_unique<MusicTrack>(std::move(sound)));
    track.setVolume(_volume);
    return track;
}

MusicTrack* MusicManager::pickOtherTrack() const {
    const auto tracks = _tracksByMode.find(_state);
    if (tracks == _tracksByMode.end())
        return nullptr;
    std::vector<MusicTrack*> others = tracks->second;
    std::erase(others, _current);
    return others.empty() ? nullptr : *base::ArrayUtil::getRandomItem(others);
}

void MusicManager::followHolds(bool wasAudible) {
    if (!_current || audible() == wasAudible)
        return;
    if (wasAudible)
        _current->fadeOutAndPause(PAUSE_FADE_SECONDS);
    else
        _current->fadeIn(PAUSE_FADE_SECONDS);
}

} // namespace media
