/*
 * Builds a glowing core and a ring of thirty rays, and plays their entrance as a chain of tweens
 * started by the constructor. The core swells and settles while the rays first fade in folded and
 * then fan out through `setRotationPhase`. Each chain ends in `pulse`, which keeps restarting
 * itself.
 */
#include "widgets/decorations/Shining.h"

#include "base/Math.h"
#include "base/Random.h"
#include "display/scene/Shape.h"

#include <algorithm>

namespace widgets {
namespace {

using display::Ease;
using display::Paint;
using display::Path;
using display::Shape;
using display::WHITE;

constexpr int RAY_COUNT = 30;
constexpr double RAY_SPACING_DEGREES = 360.0 / RAY_COUNT;
constexpr double RAY_WIDTH = 12;
constexpr double RAY_LENGTH = 90;
constexpr double RAYS_ALPHA = 0.5;
constexpr double RAY_LOW_SCALE = 0.82;
constexpr double RAY_MIN_PERIOD_SECONDS = 3;

constexpr double CORE_RADIUS = 30;
constexpr display::Glow CORE_GLOW{.alpha = 1, .blur = 80, .strength = 3, .quality = 1};
constexpr double CORE_LOW_SCALE = 0.3;
constexpr double CORE_PERIOD_SECONDS = 10;

constexpr double RISING_SECONDS = 0.15;
constexpr double FANNING_SECONDS = 0.15;
constexpr double SETTLING_SECONDS = 0.45;

Paint fadingLight(double radiusX, double radiusY) {
    return Paint::radial({}, radiusX, radiusY, {{0, {WHITE, 1}}, {1, {WHITE, 0}}});
}

// Shrinks to `lowScale` in half a period, grows back to 1 in the other half and then calls itself
// again. The object is captured by reference, so it must outlive its tweens. The core enters at
// its low scale and therefore rests there for the first half period.
void pulse(display::DisplayObject& object, double periodSeconds, double lowScale) {
    const double half = periodSeconds / 2;
    object.tween(half).scale(lowScale).ease(Ease::InOutSine).onComplete([=, &object] {
        object.tween(half).scale(1).ease(Ease::InOutSine).onComplete([=, &object] {
            pulse(object, periodSeconds, lowScale);
        });
    });
}

std::unique_ptr<Shape> makeCore() {
    auto core = std::make_unique<Shape>();
    core->setName("glow");
    core->fill(Path::circle({}, CORE_RADIUS), fadingLight(CORE_RADIUS, CORE_RADIUS));
    core->setGlow(CORE_GLOW);
    core->setScale(0);
    // The lambda binds the shape itself and not the local pointer, which is gone once the function
    // has returned.
    core->tween(RISING_SECONDS).scale(2).ease(Ease::OutCubic).onComplete([&core = *core] {
        core.tween(SETTLING_SECONDS).scale(CORE_LOW_SCALE).ease(Ease::InOutSine).onComplete([&core] {
            pulse(core, CORE_PERIOD_SECONDS, CORE_LOW_SCALE);
        });
    });
    return core;
}

} // namespace

Shining::Shining() : _rays(add<Container>()) {
    setName("shining");
    _rays.setName("rays");
    // Where rays overlap near the centre, they blend as one picture.
    _rays.setGroupOpacity(true);
    setTouchable(false);
    // `_rays` has been added already, so index 0 puts the core beneath the rays.
    addChildAt(makeCore(), 0);

    const Path ray = Path::polygon({{0, 0}, {RAY_WIDTH / 2, -RAY_LENGTH}, {-RAY_WIDTH / 2, -RAY_LENGTH}});
    const Paint light = fadingLight(RAY_WIDTH, RAY_LENGTH);
    for (int index = 0; index < RAY_COUNT; ++index)
        _rays.add<Shape>().fill(ray, light);
    setRotationPhase(0);

    _rays.setAlpha(0);
    _rays.tween(RISING_SECONDS).alpha(RAYS_ALPHA).ease(Ease::OutCubic);
    tween(FANNING_SECONDS)
        .delay(RISING_SECONDS)
        .value(0, 1, [this](double phase) { setRotationPhase(phase); })
        .ease(Ease::OutCubic)
        .onComplete([this] {
            // Pulsing waits until the fan is open because `setRotationPhase` writes the same
            // scales. The random periods, from 3 to 6 seconds, let the rays drift out of step.
            for (const auto& each : _rays.children())
                pulse(*each, RAY_MIN_PERIOD_SECONDS * base::cosmeticRandom().nextBetween(1, 2), RAY_LOW_SCALE);
        });
}

// The rays' final angles are 6, 18, 30 degrees and so on, folded into -180 to 180 so that each
// half opens on its own side. Every ray trails its final angle by the same lag and waits at the
// top until the lag is smaller than that angle. At phase 0.5 the lag is 90: the ray for 174 stands
// at 84 with scale 0.5, while the one for 78 is still at the top with scale 0.
void Shining::setRotationPhase(double phase) {
    const double lagDegrees = 180 * (1 - phase);
    double clockwiseDegrees = RAY_SPACING_DEGREES / 2;
    for (const auto& ray : _rays.children()) {
        const double targetDegrees = std::remainder(clockwiseDegrees, 360);
        const double fromTop = std::abs(targetDegrees) - lagDegrees;
        ray->setRotation(std::copysign(base::toRadians(std::max(fromTop, 0.0)), targetDegrees));
        // A waiting ray grows from nothing over the last 12 degrees before it sets off.
        ray->setScale(fromTop < 0 ? std::max(1 + fromTop / RAY_SPACING_DEGREES, 0.0) : phase);
        clockwiseDegrees += RAY_SPACING_DEGREES;
    }
}

} // namespace widgets
