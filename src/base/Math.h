#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace base {

constexpr double PI = std::numbers::pi;
constexpr double TWO_PI = 2 * PI;
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

[[nodiscard]] constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}

/// Comparisons whose exact rules callers rely on: on a tie or with NaN, `minTwo` gives `b`.
namespace FastMath {

[[nodiscard]] constexpr double abs(double value) {
    return value < 0 ? -value : value;
}

[[nodiscard]] constexpr double minTwo(double a, double b) {
    return a < b ? a : b;
}

[[nodiscard]] constexpr bool isNaN(double value) {
    return value != value;
}

} // namespace FastMath

/// Cuts toward zero without undefined behaviour: NaN gives 0, and a value out of range the nearest int.
[[nodiscard]] constexpr int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (FastMath::isNaN(value))
        return 0;
    if (value >= Limits::max())
        return Limits::max();
    return value <= Limits::min() ? Limits::min() : static_cast<int>(value);
}

/// The nearest whole number, with halves going up also below zero.
[[nodiscard]] inline int roundHalfUp(double value) {
    return toInt(std::floor(value + 0.5));
}

} // namespace base
