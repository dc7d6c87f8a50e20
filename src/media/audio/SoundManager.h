#pragma once

#include "base/Service.h"
#include "media/audio/PauseReason.h"
#include "media/audio/Recordings.h"
#include "media/audio/SoundItem.h"
#include "platform/Scheduler.h"

#include <list>
#include <memory>
#include <set>

namespace media {

/// Null when the request was refused. The effect plays on whether or not the handle is kept.
using SoundHandle = std::shared_ptr<SoundItem>;

struct SfxOptions {
    double volume = 1;
    double pan = 0;
    /// Runs until it is stopped, like an engine.
    bool loop = false;
    /// Where it starts, as a share of its length.
    double relativePosition = 0;
    /// Starts on the next frame, together with the other effects of this step of the battle.
    bool delayPlay = false;
};

/// Plays sound effects by name, and refuses those that would only add to a din.
class SoundManager : public base::Service<SoundManager> {
public:
    static constexpr int MAX_SOUND_CHANNELS = 30;
    static constexpr int DEFAULT_MAX_IDENTICAL_SOUNDS = 10;

    void setSound(const std::string& name, platform::Sound sound) { _recordings.add(name, std::move(sound)); }
    [[nodiscard]] const Recordings& recordings() const { return _recordings; }

    /// Plays a random variant of the name.
    SoundHandle playSFX(std::string_view soundName, const SfxOptions& options = {});
    /// Ends an effect that plays, is paused or still waits. Null does nothing.
    void stopSFX(const SoundHandle& sound);
    void stopAllSfx();

    /// Holds the effects of this moment. Later ones, such as the clicks of the pause menu, are heard.
    void pause(PauseReason reason);
    void resume(PauseReason reason);

    /// Switching off stops nothing that already plays.
    void setAllowSFX(bool allow) { _allowSFX = allow; }
    /// Music that is off keeps running silently.
    static void setAllowMusic(bool allow);
    void setMaxIdenticalSounds(int limit) { _maxIdenticalSounds = limit; }

    /// Paused effects count.
    [[nodiscard]] int playingCount() const { return static_cast<int>(_playing.size()); }

private:
    struct Effect {
        SoundHandle item;
        double startSeconds = 0;
        bool loop = false;
        std::set<PauseReason> holds{};
        base::Connection ended{};
    };

    [[nodiscard]] bool hasRoomFor(std::string_view soundName) const;
    void start(Effect effect);
    void startDelayed();

    Recordings _recordings;
    std::list<Effect> _playing;
    std::list<Effect> _delayed;
    platform::Timer _nextFrame;
    int _maxIdenticalSounds = DEFAULT_MAX_IDENTICAL_SOUNDS;
    bool _allowSFX = false;
};

/// A sound of the interface: "click", "rollover" or "scroll".
inline void playInterfaceSound(std::string_view name, double volume = 1) {
    SoundManager::getInstance().playSFX(name, {.volume = volume});
}

} // namespace media
