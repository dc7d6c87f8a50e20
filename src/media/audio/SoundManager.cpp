/*
 * Plays named effects through two lists: playSFX refuses a request or passes it to start, which
 * puts it among the playing ones, while a delayed effect waits in the other list until a timer
 * runs startDelayed. Pausing and stopping cover both lists, and an effect leaves the playing list
 * when its item reports completion.
 */
#include "media/audio/SoundManager.h"

#include "media/audio/MusicManager.h"

#include <algorithm>

namespace media {

SoundHandle SoundManager::playSFX(std::string_view soundName, const SfxOptions& options) {
    if (!_allowSFX)
        return nullptr;
    const platform::Sound* sound = _recordings.pick(soundName).sound;
    if (!sound || !hasRoomFor(soundName))
        return nullptr;

    auto item = std::make_shared<SoundItem>(*sound, std::string(soundName));
    item->setSoundTransform({options.volume, options.pan});
    // A share of 0.5 starts a sound of 4 seconds at second 2.
    Effect effect{item, item->length() * options.relativePosition, options.loop};
    if (!options.delayPlay) {
        start(std::move(effect));
        return item;
    }
    _delayed.push_back(std::move(effect));
    if (!_nextFrame.pending())
        _nextFrame = platform::Scheduler::getInstance().after(0, [this] { startDelayed(); });
    return item;
}

void SoundManager::stopSFX(const SoundHandle& sound) {
    if (!sound)
        return;
    sound->stop();
    for (auto* effects : {&_delayed, &_playing})
        effects->remove_if([&](const Effect& effect) { return effect.item == sound; });
}

void SoundManager::stopAllSfx() {
    for (const Effect& effect : _playing)
        effect.item->stop();
    _playing.clear();
    _delayed.clear();
}

void SoundManager::pause(PauseReason reason) {
    for (auto* effects : {&_delayed, &_playing})
        for (Effect& effect : *effects) {
            effect.holds.insert(reason);
            effect.item->pause();
        }
}

void SoundManager::resume(PauseReason reason) {
    for (auto* effects : {&_delayed, &_playing})
        for (Effect& effect : *effects)
            if (effect.holds.erase(reason) && effect.holds.empty())
                effect.item->resume();
}

void SoundManager::setAllowMusic(bool allow) {
    MusicManager::getInstance().setVolume(allow ? MusicManager::FULL_VOLUME : 0);
}

bool SoundManager::hasRoomFor(std::string_view soundName) const {
    const auto isSame = [&](const Effect& effect) { return effect.item->soundName() == soundName; };
    return playingCount() < MAX_SOUND_CHANNELS && std::ranges::count_if(_playing, isSame) < _maxIdenticalSounds;
}

void SoundManager::start(Effect effect) {
    if (!effect.item->play(effect.startSeconds, effect.loop))
        return;
    // A delayed effect may have been paused while it waited, so the hold is applied again once it
    // plays.
    if (!effect.holds.empty())
        effect.item->pause();
    // The item is captured as a bare pointer, used only for comparison, so that its own signal
    // does not keep it alive.
    effect.ended = effect.item->soundComplete.connect([this, item = effect.item.get()] {
        _playing.remove_if([item](const Effect& other) { return other.item.get() == item; });
    });
    _playing.push_back(std::move(effect));
}

void SoundManager::startDelayed() {
    // Waiting effects did not count towards the channels when they were accepted, so room is
    // checked again.
    for (Effect& effect : std::exchange(_delayed, {}))
        if (playingCount() < MAX_SOUND_CHANNELS)
            start(std::move(effect));
}

} // namespace media
