/*
 * Drives up to three plumes for one vehicle, each present only if its look asks for it. After
 * start has attached them, follow decides for each plume whether it emits at the unit's place or
 * pauses, and stop detaches them all.
 */
#include "view/units/Exhaust.h"

#include "progress/Settings.h"
#include "view/Projection.h"
#include "world/units/Unit.h"

namespace view {
namespace {

constexpr world::Point3D DUST_OFFSET{-4, 0, 0};
/// An unhurt aircraft draws its trail for this share of its inertial time.
constexpr double TRAIL_SHARE = 0.95;

} // namespace

void Exhaust::start() {
    _dust.attach(_particles, _look.dust);
    _trail.attach(_particles, _look.trail);
    // The look's smoke carries more than a particle style, so the style alone is taken out, or
    // nothing if there is no smoke.
    _smoke.attach(_particles, _look.smoke ? std::optional(_look.smoke->style) : std::nullopt);
}

void Exhaust::follow(const world::Unit& unit) {
    if (_look.dust)
        followWithDust(unit);
    if (_look.trail)
        followWithTrail(unit);
    if (_look.smoke)
        followWithSmoke(unit, *_look.smoke);
}

void Exhaust::stop() {
    for (Plume* plume : {&_dust, &_trail, &_smoke})
        plume->detach();
}

void Exhaust::followWithDust(const world::Unit& unit) {
    if (unit.isLive() && unit.currentSpeed() > 0 && progress::Settings::getInstance().dust)
        _dust.emitAt(Projection::toMap(unit.position().transformedSumVector(DUST_OFFSET)));
    else
        _dust.pause();
}

void Exhaust::followWithTrail(const world::Unit& unit) {
    if (!unit.isLive())
        _trail.pause();
    else if (unit.relativeHealth() < 1 || unit.relativeInertialElapsedTime() < TRAIL_SHARE)
        _trail.emitAt(Projection::toMap(unit.position()));
}

void Exhaust::followWithSmoke(const world::Unit& unit, const Smoke& smoke) {
    const double health = unit.relativeHealth();
    // The lower bound counts and the upper does not: with a range from 0.2 to 0.5, health 0.2
    // smokes and 0.5 pauses.
    if (health < smoke.minHealth || health >= smoke.maxHealth || !(unit.isLive() || smoke.outlivesDeath)) {
        _smoke.pause();
        return;
    }
    world::Position3D hull = unit.position();
    // Adds the spin to a copy of the position, so that the smoke's offset turns with the hull
    // while the unit stays untouched.
    hull.setAlphaTau(hull.getAlpha() + unit.spinZ(), hull.getTau());
    _smoke.emitAt(Projection::toMap(hull.transformedSumVector(smoke.offset)));
}

} // namespace view
