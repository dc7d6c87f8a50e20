#pragma once

#include <functional>
#include <map>
#include <variant>
#include <vector>

namespace world {

using TriggerCallback = std::function<void()>;

/// On the battle's first frame, even while it is paused. One registered later never runs.
struct TriggerStart {
    TriggerCallback callback;
};

/// When the game time reaches `delay`, and again after each of the further spans.
struct TriggerTime {
    double delay = 0;
    TriggerCallback callback;
    std::vector<double> nextTimes;
};

/// The remaining kinds run their callback `executionDelay` seconds of game time after their moment.
/// This one's moment is the next step.
struct TriggerDelayed {
    TriggerCallback callback;
    double executionDelay = 0;
};

/// When the wave becomes the next to start, which wave 1 never does. Waves and groups count from 1.
struct TriggerWavedeclared {
    int wavenumber = 0;
    TriggerCallback callback;
    double executionDelay = 0;
};

/// When a wave releases its first unit.
struct TriggerWaveFirstSpawn {
    int wavenumber = 0;
    TriggerCallback callback;
    double executionDelay = 0;
};

/// When one group of a wave releases its first unit.
struct TriggerWaveGroupStart {
    int wavenumber = 0;
    int groupnumber = 0;
    TriggerCallback callback;
    double executionDelay = 0;
};

using Trigger = std::variant<TriggerStart, TriggerTime, TriggerDelayed, TriggerWavedeclared, TriggerWaveFirstSpawn,
                             TriggerWaveGroupStart>;

/// The triggers that wait for their moment, each pool in the order of its moments and then of registration. Only the
/// first entry of a pool is ever compared, so one whose moment never comes holds back those behind it.
class TriggerPools {
public:
    /// `elapsed` is the world's game time, which outlives the pools.
    explicit TriggerPools(const double& elapsed) : _elapsed(elapsed) {}

    void add(Trigger trigger);

    void fireStart();
    void fireDue();
    void fireWaveDeclared(int wave);
    void fireGroupStart(int wave, int group, bool firstOfWave);

private:
    struct Entry {
        TriggerCallback callback;
        double executionDelay = 0;
    };
    /// A wave and a group, which is 0 where it plays no part.
    using Moment = std::pair<int, int>;
    using Pool = std::multimap<Moment, Entry>;

    void file(TriggerStart trigger);
    void file(const TriggerTime& trigger);
    void file(TriggerDelayed trigger);
    void file(TriggerWavedeclared trigger);
    void file(TriggerWaveFirstSpawn trigger);
    void file(TriggerWaveGroupStart trigger);
    void fire(Pool& pool, Moment moment);
    void run(Entry entry);

    const double& _elapsed;
    bool _started = false;
    Pool _start;
    Pool _declared;
    Pool _firstSpawn;
    Pool _groupStart;
    std::multimap<double, Entry> _timed;
};

} // namespace world
