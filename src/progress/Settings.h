#pragma once

#include "base/Service.h"
#include "base/Signal.h"

#include <optional>

namespace progress {

class Save;

/// The player's switches and the run's speed. Music and sound effects are saved; the rest lasts for the run.
///
/// It also holds the quality steps by which a slow battle sheds work: first the dust, then, in two stages, the
/// copies of one sound that may play at once.
class Settings : public base::Service<Settings> {
public:
    /// Radio chatter starts equal to the saved sound effects.
    explicit Settings(Save& save);

    /// Sent on every setting, changed or not.
    base::Signal<> musicChanged, sfxChanged;
    /// Sent on a change.
    base::Signal<> broadcastChanged, speedChanged, backgroundVideoChanged, debugLayerChanged, qualityChanged;

    bool dust = true;
    /// Camera shake.
    bool tremor = true;
    bool blur = true;
    bool showGlobalCoords = false;
    bool showTileCoords = false;

    [[nodiscard]] bool music() const;
    void setMusic(bool on);
    [[nodiscard]] bool sfx() const;
    void setSfx(bool on);
    [[nodiscard]] bool broadcast() const { return _broadcast; }
    void setBroadcast(bool on) { change(_broadcast, on, broadcastChanged); }
    [[nodiscard]] bool backgroundVideo() const { return _backgroundVideo; }
    void setBackgroundVideo(bool on) { change(_backgroundVideo, on, backgroundVideoChanged); }
    [[nodiscard]] bool debugLayer() const { return _debugLayer; }
    void setDebugLayer(bool on) { change(_debugLayer, on, debugLayerChanged); }

    /// n steps a frame; -n is one step every n frames. Held to -20..20, and never 0.
    [[nodiscard]] int gameSpeed() const { return _gameSpeed; }
    void setGameSpeed(int speed);

    /// Ask for one step down or up in quality, at this time of the application's clock in seconds. A request first
    /// arms a step; the first request in either direction more than two seconds later takes it.
    void speedUp(double now);
    void qualityUp(double now);
    [[nodiscard]] int maxIdenticalSounds() const;

private:
    static void change(bool& setting, bool on, const base::Signal<>& changed);
    void store(bool& preference, bool on);
    bool isStepDue(double now);

    Save& _save;
    bool _broadcast;
    bool _backgroundVideo = true;
    bool _debugLayer = false;
    int _gameSpeed = 1;
    std::size_t _speedLevel = 0;
    std::optional<double> _armedAt;
};

} // namespace progress
