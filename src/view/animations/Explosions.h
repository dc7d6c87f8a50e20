#pragma once

#include <array>
#include <string_view>

namespace view {

/// A clip that is played once at a point: the name by which the units table asks for it, and its animation.
struct ExplosionClip {
    std::string_view className;
    std::string_view animation;
};

namespace explosions {

inline constexpr ExplosionClip TANK{"ExplosionTank", "explosion-tank"};
inline constexpr ExplosionClip XM982{"ExplosionXM982", "explosion-xm982"};
inline constexpr ExplosionClip M888{"ExplosionM888", "explosion-m888"};
inline constexpr ExplosionClip JAVELIN{"ExplosionJavelin", "explosion-javelin"};
inline constexpr ExplosionClip BIG{"BigExplosion", "explosion-big"};
inline constexpr ExplosionClip HYDRA70{"Explosion", "explosion-hydra70"};
inline constexpr ExplosionClip HELICOPTER{"ExplosionHelicpoter", "explosion-helicopter"};
inline constexpr ExplosionClip SMAW{"ExplosionSMAW", "explosion-smaw"};
inline constexpr ExplosionClip BULLET_IMPACT{"BulletImpact", "bullet-impact"};
inline constexpr ExplosionClip AIR{"ExplosionAir", "explosion-air"};

inline constexpr std::array ALL = {&TANK,    &XM982,      &M888, &JAVELIN,       &BIG,
                                   &HYDRA70, &HELICOPTER, &SMAW, &BULLET_IMPACT, &AIR};

} // namespace explosions

/// Throws `base::Error` for an unknown class name.
[[nodiscard]] const ExplosionClip& explosionNamed(std::string_view className);

} // namespace view
