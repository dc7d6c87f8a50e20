/*
 * Keeps just an end time, and draws a fresh random offset on each request until that time has
 * passed.
 */
#include "view/effects/Tremor.h"

#include "base/Random.h"
#include "platform/Scheduler.h"
#include "progress/Settings.h"

namespace view {
namespace {

double jolt() {
    constexpr double CHANCE = 1.0 / 6;
    return base::cosmeticRandom().nextNumber() < CHANCE ? -1 : 0;
}

} // namespace

void Tremor::start(double seconds) {
    // Replaces the end time and does not add to it, so a short start can also cut a longer shake.
    _endTime = platform::Scheduler::getInstance().now() + seconds;
}

display::Point Tremor::nextOffset() const {
    if (platform::Scheduler::getInstance().now() > _endTime || !progress::Settings::getInstance().tremor)
        return {};
    // Each axis draws for itself, so both move together in about 1 of 36 calls.
    return {jolt(), jolt()};
}

} // namespace view
