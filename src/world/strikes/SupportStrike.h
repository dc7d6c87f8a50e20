#pragma once

#include "base/Signal.h"

namespace world {

enum class StrikeKind { Air, Artillery };

/// Whether one of the two support strikes may be used, and how far it has recharged.
class SupportStrike {
public:
    /// Seconds in which readiness refills.
    double prepareTime = 60;
    /// Seconds until a lost aircraft or battery is replaced.
    double spawnTime = 60;

    [[nodiscard]] bool enabled() const { return _enabled; }
    /// 0 to 1; -1 until the level has been set up.
    [[nodiscard]] double ready() const { return _ready; }
    /// 0 to 1. Below 1 a replacement is on its way and readiness does not refill.
    [[nodiscard]] double spawnReady() const { return _spawnReady; }

    void setEnabled(bool enabled);
    void setReady(double ready);
    void setSpawnReady(double spawnReady);
    /// Goes on while the strike is disabled.
    void recharge(double deltaTime);

    base::Signal<> statusChanged;
    base::Signal<> readyChanged;
    base::Signal<> spawnReadyChanged;

private:
    bool _enabled = true;
    double _ready = -1;
    double _spawnReady = 1;
};

} // namespace world
