/*
 * Passes the music and sound switches through to the preferences held by Save, and keeps the other
 * settings in memory. Load shedding moves one level up or down, and both directions share the
 * timer in isStepDue.
 */
#include "progress/Settings.h"

#include "progress/Save.h"

#include <algorithm>
#include <utility>

namespace progress {
namespace {

constexpr int MAX_GAME_SPEED = 20;
constexpr double QUALITY_STEP_SECONDS = 2;

/// By the number of quality steps taken.
constexpr std::array IDENTICAL_SOUNDS = {10, 10, 5, 2};

} // namespace

Settings::Settings(Save& save) : _save(save), _broadcast(save.preferences().sfx) {}

bool Settings::music() const {
    return _save.preferences().music;
}

void Settings::setMusic(bool on) {
    store(_save.preferences().music, on);
    musicChanged.emit();
}

bool Settings::sfx() const {
    return _save.preferences().sfx;
}

void Settings::setSfx(bool on) {
    store(_save.preferences().sfx, on);
    sfxChanged.emit();
}

void Settings::setGameSpeed(int speed) {
    if (speed == _gameSpeed)
        return;
    _gameSpeed = speed == 0 ? 1 : std::clamp(speed, -MAX_GAME_SPEED, MAX_GAME_SPEED);
    speedChanged.emit();
}

void Settings::speedUp(double now) {
    // The level is tested first, so a request at the lowest quality does not arm the timer.
    if (_speedLevel + 1 == IDENTICAL_SOUNDS.size() || !isStepDue(now))
        return;
    if (_speedLevel++ == 0)
        dust = false;
    qualityChanged.emit();
}

void Settings::qualityUp(double now) {
    if (_speedLevel == 0 || !isStepDue(now))
        return;
    if (--_speedLevel == 0)
        dust = true;
    qualityChanged.emit();
}

int Settings::maxIdenticalSounds() const {
    return IDENTICAL_SOUNDS[_speedLevel];
}

void Settings::change(bool& setting, bool on, const base::Signal<>& changed) {
    if (std::exchange(setting, on) != on)
        changed.emit();
}

// Only a real change causes a flush; the caller's signal goes out either way.
void Settings::store(bool& preference, bool on) {
    if (std::exchange(preference, on) != on)
        _save.apply();
}

// Armed at 10.0, it refuses a request at 12.0 and grants one at 12.5. Granting clears the timer,
// so the next request only arms it again.
bool Settings::isStepDue(double now) {
    if (!_armedAt)
        _armedAt = now;
    if (now - *_armedAt <= QUALITY_STEP_SECONDS)
        return false;
    _armedAt.reset();
    return true;
}

} // namespace progress
