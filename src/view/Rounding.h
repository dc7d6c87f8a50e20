#pragma once

#include "base/Math.h"

namespace view {

/// The nearest multiple of 1 / `stepsPerUnit`.
[[nodiscard]] inline double quantize(double value, double stepsPerUnit) {
    return base::roundHalfUp(value * stepsPerUnit) / stepsPerUnit;
}

} // namespace view
