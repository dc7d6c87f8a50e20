#pragma once

#include <cstdint>

namespace display {

/// A colour written as 0xRRGGBB.
using Rgb = std::uint32_t;

constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb BLACK = 0x000000;

/// A colour with an opacity from 0 to 1.
struct Color {
    Rgb rgb = WHITE;
    double alpha = 1;

    [[nodiscard]] static constexpr Color fromArgb(std::uint32_t argb) { return {argb & WHITE, (argb >> 24) / 255.0}; }

    [[nodiscard]] constexpr double red() const { return (rgb >> 16 & 0xFF) / 255.0; }
    [[nodiscard]] constexpr double green() const { return (rgb >> 8 & 0xFF) / 255.0; }
    [[nodiscard]] constexpr double blue() const { return (rgb & 0xFF) / 255.0; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// The colour `share` of the way from one to the other.
[[nodiscard]] Color mix(const Color& from, const Color& to, double share);

} // namespace display
