/*
 * Follows the screen scale with a raster scale, which catches up after four unchanged calls or at
 * once when the two differ by more than the tolerance factor.
 */
#include "display/render/SettlingScale.h"

#include <cmath>

namespace display {

double SettlingScale::follow(double screenScale, double tolerance) {
    constexpr int FRAMES_TO_SETTLE = 4;
    // A rotation leaves rounding noise in the scale.
    constexpr double NOISE = 1e-9;
    if (std::abs(screenScale - _screen) > NOISE) {
        _screen = screenScale;
        _steadyFrames = 0;
    } else if (!settled()) {
        ++_steadyFrames;
    }
    // The raster scale starts at 0, so the first positive screen scale is taken at once.
    if (_steadyFrames >= FRAMES_TO_SETTLE || _screen > _raster * tolerance || _raster > _screen * tolerance)
        _raster = _screen;
    return _raster;
}

} // namespace display
