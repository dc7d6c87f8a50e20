/*
 * Turns the moves of a drag into a velocity, and that into the distance the content would coast
 * after release.
 */
#include "screens/framework/SwipeTracker.h"

#include "display/Stage.h"

#include <algorithm>

namespace screens {
namespace {

constexpr double FRAME_SECONDS = 1.0 / display::Stage::FRAME_RATE;
constexpr double VELOCITY_GAIN = 15.8;
constexpr double RELEASE_BOOST = 1.5;
constexpr double FRICTION = 0.045;
constexpr double REST_VELOCITY = 0.001;

} // namespace

void SwipeTracker::press(double x, double seconds) {
    // All samples start at the press, so the first moves are measured from there.
    _samples.fill({x, seconds});
    _velocity = 0;
}

void SwipeTracker::move(double x, double seconds) {
    // Moves that arrive together carry one time, though the finger took a frame for them.
    const double span = std::max(seconds - _samples.front().seconds, FRAME_SECONDS);
    // The front sample is three moves old, or the press itself early in a drag.
    _velocity = VELOCITY_GAIN * (x - _samples.front().x) / span;
    std::shift_left(_samples.begin(), _samples.end(), 1);
    _samples.back() = {x, seconds};
}

double SwipeTracker::coastingDistance(double limit) const {
    double distance = 0;
    double velocity = _velocity * RELEASE_BOOST;
    // Each frame takes 4.5% off the velocity, so the loop ends even if the limit is never reached.
    while (std::abs(velocity) > REST_VELOCITY && std::abs(distance) <= limit) {
        distance += velocity * FRAME_SECONDS;
        velocity *= 1 - FRICTION;
    }
    return distance;
}

} // namespace screens
