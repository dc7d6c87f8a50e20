#pragma once

#include "base/Math.h"

#include <cmath>

namespace view {

/// The nearest whole number, with halves going up also below zero.
[[nodiscard]] inline int roundHalfUp(double value) {
    return base::toInt(std::floor(value + 0.5));
}

/// The nearest multiple of 1 / `stepsPerUnit`.
[[nodiscard]] inline double quantize(double value, double stepsPerUnit) {
    return roundHalfUp(value * stepsPerUnit) / stepsPerUnit;
}

} // namespace view
