#pragma once

#include "view/units/VehicleLook.h"

namespace view {

/// The engine of one vehicle. It starts with the unit's first step, follows it across the stereo field, fades beyond
/// the screen's edge and dies with it.
class MotorSound {
public:
    explicit MotorSound(const Motor& motor) : _motor(motor) {}

    void follow(const world::Unit& unit);
    /// Silent, and ready for the next unit.
    void reset();

private:
    Motor _motor;
    media::SoundHandle _sound;
    /// On the unit's clock; nothing before the start.
    std::optional<double> _nextPanTime;
};

} // namespace view
