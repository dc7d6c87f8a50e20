/*
 * Runs the three signs drawn over a unit. The health bar and the lock pointer are set from the
 * unit's state, while the spot marker animates itself frame by frame after show.
 */
#include "view/units/Overlays.h"

#include "base/Math.h"
#include "world/units/Unit.h"

namespace view {
namespace {

constexpr double BAR_WIDTH = 12;
constexpr double BAR_Y = -15;
constexpr int LAST_STRIP = 11;

constexpr double BLINKS_PER_SECOND = 2.5;
constexpr double BLINK_LIT_SHARE = 0.6;

constexpr double MARKER_START_FACTOR = 2.5;
constexpr double MARKER_SHRINK_PER_FRAME = 0.05;

} // namespace

HealthBar::HealthBar() : GameImage(ENEMY) {
    setPosition(-BAR_WIDTH / 2, BAR_Y);
    showStrip(0);
}

void HealthBar::reset(data::Side side) {
    setAnimation(side == data::Side::Defender ? ALLIES : ENEMY);
    // Needed even when strip 0 was already shown, because the animation has just changed and
    // setHealth skips an unchanged strip.
    showStrip(0);
    setVisible(true);
}

void HealthBar::setHealth(double share) {
    // Strips run from 0 to 11: a share of 0.5 gives 5.5, which rounds up to strip 6.
    const int strip = base::roundHalfUp((1 - share) * LAST_STRIP);
    if (share <= 0)
        setVisible(false);
    else if (strip != _strip)
        showStrip(strip);
}

void HealthBar::showStrip(int strip) {
    // Each strip is one map pixel high, and the picture has a border of the same width.
    const double pixel = animation().scale();
    const display::Texture& strips = animation().frames()[0].texture;
    // At a scale of 2, strip 3 is cut from x 2 and y 8, 24 wide and 2 high.
    showFrame({strips.region({pixel, pixel * (1 + strip), pixel * BAR_WIDTH, pixel}), {}});
    _strip = strip;
}

void LockPointer::follow(const world::Unit& unit) {
    const bool locked = unit.locked != 0;
    if (std::exchange(_showsLocked, locked) != locked)
        setAnimation(locked ? LOCKED : LOCKING);
    // One blink takes 0.4 seconds, of which the first 0.24 are lit.
    const bool lit = std::fmod(unit.elapsedTime() * BLINKS_PER_SECOND, 1) < BLINK_LIT_SHARE;
    setVisible(locked || (unit.locking != 0 && unit.isLive() && lit));
}

SpotMarker::SpotMarker(std::string_view animation) : GameImage(animation), _restingScale(scaleX()) {
    setVisible(false);
    everyFrame([this] { step(); });
}

void SpotMarker::show() {
    // Calling this in each frame is fine: a marker already closing or at rest does not start over.
    if (_phase != Phase::Hidden)
        return;
    _phase = Phase::Closing;
    setScale(MARKER_START_FACTOR * _restingScale);
}

void SpotMarker::hide() {
    _phase = Phase::Hidden;
    setVisible(false);
}

void SpotMarker::step() {
    // A count of 13 skips twelve steps; the thirteenth brings it to zero and goes on to show the
    // marker.
    if (_phase != Phase::Closing || (_delayFrames > 0 && --_delayFrames > 0))
        return;
    setVisible(true);
    // The maximum ends exactly on the resting scale, which the equality test below relies on. From
    // 2.5 down to 1 takes about thirty steps.
    setScale(std::max(_restingScale, scaleX() - MARKER_SHRINK_PER_FRAME));
    if (scaleX() == _restingScale) {
        _phase = Phase::Resting;
        _delayFrames = DELAY_FRAMES;
    }
}

} // namespace view
