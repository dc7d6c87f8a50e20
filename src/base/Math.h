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

/// Decimal factors such as 1.15 have no exact binary form, so a product that is whole on paper (200 x 1.15 = 230) comes
/// out a few units in the last place beside that number, often below it. Within this share of a whole number, a value
/// is taken as that number; anything farther off is a true fraction.
constexpr double WHOLE_NUMBER_SLACK = 16 * std::numeric_limits<double>::epsilon();

/// The whole number that `value` stands for when only rounding error lies between them; else `value` itself.
[[nodiscard]] inline double settleOnWhole(double value) {
    const double whole = std::round(value);
    return std::abs(value - whole) <= WHOLE_NUMBER_SLACK * std::abs(whole) ? whole : value;
}

/// Cuts toward zero without undefined behaviour: NaN gives 0, and a value out of range the nearest int. A value within
/// rounding error of a whole number gives that number, so that an exact product is never cut below itself.
[[nodiscard]] inline int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    value = settleOnWhole(value);
    if (FastMath::isNaN(value))
        return 0;
    if (value >= Limits::max())
        return Limits::max();
    return value <= Limits::min() ? Limits::min() : static_cast<int>(value);
}

/// The nearest whole number, with halves going up also below zero; a half on paper counts as a half.
[[nodiscard]] inline int roundHalfUp(double value) {
    return toInt(std::floor(settleOnWhole(value + 0.5)));
}

} // namespace base
