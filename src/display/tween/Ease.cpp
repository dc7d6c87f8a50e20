#include "display/tween/Ease.h"

#include "base/Math.h"

#include <cmath>

namespace display {
namespace {

/// Overshoots by a tenth of the way.
constexpr double OVERSHOOT = 1.70158;
/// The same tenth for a curve that overshoots at both ends.
constexpr double TWO_SIDED_OVERSHOOT = OVERSHOOT * 1.525;

double inBack(double time, double overshoot) {
    return time * time * ((overshoot + 1) * time - overshoot);
}

} // namespace

double eased(Ease ease, double time) {
    if (time <= 0)
        return 0;
    if (time >= 1)
        return 1;
    const double left = 1 - time;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::OutExpo: return (1 - std::exp2(-10 * time)) / (1 - std::exp2(-10));
    case Ease::InCubic: return time * time * time;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutSine: return (1 - std::cos(base::PI * time)) / 2;
    case Ease::OutBack: return 1 - inBack(left, OVERSHOOT);
    case Ease::InOutBack:
        return time < left ? inBack(2 * time, TWO_SIDED_OVERSHOOT) / 2 : 1 - inBack(2 * left, TWO_SIDED_OVERSHOOT) / 2;
    }
    return time;
}

} // namespace display
