#pragma once

#include <vector>

namespace world {

/// Speeds by time, for a unit or a camera: each step's speed holds until its time, and the default after the last.
class SpeedSchedule {
public:
    explicit SpeedSchedule(double defaultSpeed = 0) : _defaultSpeed(defaultSpeed) {}

    /// Steps come in increasing order of time.
    SpeedSchedule& addSpeed(double elapsedTime, double speed) {
        _steps.push_back({elapsedTime, speed});
        return *this;
    }

    /// Moves on by one step at most, so a follower that jumps ahead catches up over several calls.
    double getSpeed(double elapsedTime) {
        if (_current < _steps.size() && elapsedTime >= _steps[_current].until)
            ++_current;
        return _current < _steps.size() ? _steps[_current].speed : _defaultSpeed;
    }

private:
    struct Step {
        double until;
        double speed;
    };

    double _defaultSpeed;
    std::vector<Step> _steps;
    std::size_t _current = 0;
};

} // namespace world
