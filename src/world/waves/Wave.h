#pragma once

#include "base/Signal.h"
#include "world/waves/WaveGroup.h"

#include <string>

namespace world {

class Unit;
class World;

/// Where a wave enters and what comes there, for the force-wave markers.
struct SpawnInfo {
    struct Count {
        const data::UnitInfo* unit = nullptr;
        int count = 0;
    };

    double x = 0;
    double y = 0;
    double w = 0; ///< the marker's direction in degrees
    /// The enemies on this road, in the order of their first group.
    std::vector<Count> units;
    /// Shown in place of `units` when not empty.
    std::string text;

    /// False on a road that only a convoy uses, which gets no marker.
    [[nodiscard]] bool hasHint() const { return !units.empty() || !text.empty(); }
};

/// Waits out its start delay, lets its groups release their units side by side, then lingers for the post-wave time.
/// Only the head of the world's queue is stepped.
class Wave {
public:
    static constexpr double DEFAULT_POSTWAVE_SECONDS = 15;

    /// A delay that is no number counts as 0.
    explicit Wave(double delay, double postwave = DEFAULT_POSTWAVE_SECONDS);

    void add(WaveGroup group);
    void addSpawnInfo(SpawnInfo info) { _spawnInfo.push_back(std::move(info)); }
    [[nodiscard]] const std::vector<SpawnInfo>& getSpawnInfo() const { return _spawnInfo; }
    /// The groups as they were added.
    [[nodiscard]] const std::vector<WaveGroup>& waveGroups() const { return _groups; }

    /// Of the start delay, 0 to 1.
    [[nodiscard]] double progress() const { return _progress; }
    [[nodiscard]] bool canBeForced() const { return !_forced && !_started; }
    /// Skips what is left of the start delay and gives those seconds.
    double force();

    /// One step; the units that it releases have yet to be added to the world.
    [[nodiscard]] std::vector<std::shared_ptr<Unit>> getNext(World& world, double deltaTime);
    /// No group is left.
    [[nodiscard]] bool isEmpty() const { return _running.empty(); }
    /// From the first `add` to the end of the post-wave time.
    [[nodiscard]] bool isActive() const { return _active; }
    void wait(double deltaTime);

    base::Signal<> started;
    /// In each step of the start delay.
    base::Signal<> progressChanged;
    /// A group released its first unit: its order from 1, and whether that was the first unit of the wave.
    base::Signal<int, bool> newGroup;

private:
    /// The countdowns of one group, kept small: a survival wave steps two thousand of them.
    struct Countdown {
        double delay;
        double sinceLastUnit;
        int unitsLeft;
        int index;
    };

    [[nodiscard]] bool isDue(Countdown& countdown, double deltaTime) const;

    double _delay;
    double _postwave;
    double _elapsed = 0;
    double _progress = 0;
    bool _started = false;
    bool _forced = false;
    bool _active = false;
    bool _firstSpawned = false;
    std::vector<WaveGroup> _groups;
    std::vector<Countdown> _running;
    std::vector<SpawnInfo> _spawnInfo;
};

} // namespace world
