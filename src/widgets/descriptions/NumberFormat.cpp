/*
 * Turns figures into text, either in the system's locale or in a plain form that ignores it, and
 * cuts decimals without rounding.
 */
#include "widgets/descriptions/NumberFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <locale>
#include <stdexcept>

namespace widgets {
namespace {

std::locale readSystemLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        // The environment names a locale that is not installed.
        return std::locale::classic();
    }
}

} // namespace

std::string formatNumber(double value, int fractionDigits) {
    // The locale is read once, at the first call, and kept for the rest of the run.
    static const std::locale LOCALE = readSystemLocale();
    std::string text = fmt::format(LOCALE, "{:.{}Lf}", value, fractionDigits);
    // Without decimals the zeros must stay, or 120 would become "12". With two decimals, 1.50
    // becomes "1.5", and 2.00 becomes "2." and then loses its point.
    if (fractionDigits > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with(std::use_facet<std::numpunct<char>>(LOCALE).decimal_point()))
            text.pop_back();
    }
    return text;
}

double cutToDecimals(double value, int fractionDigits) {
    // In binary 1.15 lies just below 115 hundredths.
    constexpr double ROUNDING_SLACK = 1e-6;
    const double steps = std::pow(10, fractionDigits);
    // 1.159 with two decimals gives 115.9 steps, is cut to 115 and returns 1.15.
    return std::trunc(value * steps + ROUNDING_SLACK) / steps;
}

std::string plainNumber(double value) {
    return fmt::format("{}", value);
}

} // namespace widgets
