#pragma once

#include <string>

namespace widgets {

/// The nearest number with at most this many decimals, with the separators of the system's locale.
[[nodiscard]] std::string formatNumber(double value, int fractionDigits);

/// Drops the further decimals of a number that is not negative, without rounding up.
[[nodiscard]] double cutToDecimals(double value, int fractionDigits);

/// The shortest decimal form, as a data table would hold it: "12", "0.75".
[[nodiscard]] std::string plainNumber(double value);

} // namespace widgets
