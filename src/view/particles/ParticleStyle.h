#pragma once

#include "data/tables/UnitInfo.h"
#include "display/particles/ParticleConfig.h"

#include <array>
#include <string_view>

namespace view {

/// A kind of puff: the name by which the units table asks for it, its picture, and its sizes in map pixels.
struct ParticleKind {
    std::string_view className;
    std::string_view region;
    /// As a share of the life span.
    double lifespanVariance;
    double startSize;
    double startSizeVariance;
    double endSize;
    double endSizeVariance;
};

namespace puffs {

inline constexpr ParticleKind DUST{"ParticleSystemDust", "puff-dust", 1.0 / 3, 25, 10, 80, 20};
inline constexpr ParticleKind TRAIL{"ParticleSystemTrail", "puff-trail", 1, 10, 10, 30, 20};
inline constexpr ParticleKind TRAIL_WHITE{"ParticleSystemTrailWhite", "puff-white", 1, 10, 10, 30, 20};
inline constexpr ParticleKind TRAIL_BLACK{"ParticleSystemTrailBlack", "puff-black", 0.5, 15, 10, 30, 20};

inline constexpr std::array ALL = {&DUST, &TRAIL, &TRAIL_WHITE, &TRAIL_BLACK};

} // namespace puffs

/// Throws `base::Error` for an unknown class name.
[[nodiscard]] const ParticleKind& particleKindNamed(std::string_view className);

/// A kind of puff with its rate, life span and size factors. Emitters of equal styles share one system.
struct ParticleStyle {
    const ParticleKind* kind;
    data::ParticleInfo numbers;

    [[nodiscard]] display::ParticleConfig config() const;
    /// Compares the numbers at single precision.
    [[nodiscard]] bool operator==(const ParticleStyle& other) const;
};

} // namespace view
