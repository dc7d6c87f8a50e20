#pragma once

#include "base/Service.h"
#include "media/audio/MusicTrack.h"
#include "media/audio/PauseReason.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace media {

enum class MusicMode {
    None,
    Main,    ///< The title screen.
    Menu,    ///< The level map and its screens.
    Prepare, ///< A battle before its first wave.
    Win,
    Lose,
    Game,
};

/// Plays the music of the screen that the player is on. A track that has only just begun carries over from one calm
/// mode into the next, so that clicking through the menus does not chop the music up.
class MusicManager : public base::Service<MusicManager> {
public:
    static constexpr double FULL_VOLUME = 0.5;
    static constexpr double HOLD_SECONDS = 45;

    void setTrack(std::unique_ptr<SoundItem> sound, const std::vector<MusicMode>& modes);
    void setPopupSound(std::unique_ptr<SoundItem> sound);

    [[nodiscard]] MusicMode state() const { return _state; }
    /// Also ends a popup and the pause of a battle.
    void setState(MusicMode state);
    /// Moves to another track of the mode; with `checkTimeout` only when `timeoutOver`.
    void switchTrack(bool fading = false, bool checkTimeout = false);
    [[nodiscard]] bool timeoutOver() const;

    /// Both fade over two seconds.
    void pause(PauseReason reason);
    void resume(PauseReason reason);

    /// While it is on, the popup track replaces the mode's.
    [[nodiscard]] bool popup() const { return _popup; }
    void setPopup(bool popup);

    void setVolume(double volume);

    /// The name of the mode's track, heard or not; empty before the first.
    [[nodiscard]] std::string_view currentTrack() const;

private:
    MusicTrack& keep(std::unique_ptr<SoundItem> sound);
    [[nodiscard]] MusicTrack* pickOtherTrack() const;
    [[nodiscard]] bool audible() const { return _holds.empty() && !_popup; }
    /// Fades the mode's track in or out if that has changed.
    void followHolds(bool wasAudible);

    std::vector<std::unique_ptr<MusicTrack>> _tracks;
    std::map<MusicMode, std::vector<MusicTrack*>> _tracksByMode;
    MusicTrack* _current = nullptr;
    MusicTrack* _popupTrack = nullptr;
    MusicMode _state = MusicMode::None;
    std::set<PauseReason> _holds;
    std::optional<double> _lastSwitch;
    double _volume = FULL_VOLUME;
    bool _popup = false;
    base::Connection _trackEnded;
};

} // namespace media
