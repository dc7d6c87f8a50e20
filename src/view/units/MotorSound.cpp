/*
 * Plays one motor loop or sound for a unit and refreshes its volume and pan at intervals on the
 * unit's clock. The stored time also marks that the sound has started, so a dead unit's motor
 * stays off until reset clears it.
 */
#include "view/units/MotorSound.h"

#include "world/units/Unit.h"

namespace view {
namespace {

constexpr double PAN_INTERVAL_SECONDS = 0.5;

double loudnessAt(const world::Point3D& point) {
    // Anything within a pan of 1 is at full loudness; a pan of 2 gives 1/8.
    const double distance = std::max(1.0, std::abs(calcPan(point)));
    return 1 / (distance * distance * distance);
}

} // namespace

void MotorSound::follow(const world::Unit& unit) {
    if (!unit.isLive()) {
        stopSound(_sound);
        return;
    }
    const double now = unit.elapsedTime();
    if (!_nextPanTime && now > 0) {
        const double start = _motor.randomStart ? base::cosmeticRandom().nextNumber() : 0;
        _sound = playSound(_motor.sound, unit.position(),
                           {.loop = _motor.loop, .relativePosition = start, .delayPlay = true});
        // Makes the first volume and pan due at once, in this same call.
        _nextPanTime = now;
    }
    if (_sound && now >= *_nextPanTime) {
        _sound->setSoundTransform({_motor.sound.volume * loudnessAt(unit.position()), stereoPan(unit.position())});
        _nextPanTime = now + PAN_INTERVAL_SECONDS;
    }
}

void MotorSound::reset() {
    stopSound(_sound);
    _nextPanTime.reset();
}

} // namespace view
