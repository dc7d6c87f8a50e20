#pragma once

#include "view/Layers.h"
#include "view/Sounds.h"
#include "view/animations/Explosions.h"
#include "view/effects/Cracks.h"
#include "view/particles/ParticleStyle.h"

#include <span>
#include <variant>

namespace view {

struct ShotSprite {
    std::string_view animation;
    /// Its length in map pixels.
    int size;
};

/// What is seen and heard where an explosive shot ends.
struct Blast {
    SoundCue sound;
    /// The sound starts this many seconds before the impact, for a recording that opens with the shell's whistle.
    double leadSeconds;
    const ExplosionClip* clip;
    std::optional<CrackSpread> crack;
    Layer layer = Layer::SfxDynamic;
};

/// A shell, rocket or bomb.
struct ExplosiveLook {
    ShotSprite sprite;
    std::optional<ParticleStyle> trail;
    SoundCue launchSound;
    Blast blast;
};

/// A tracer.
struct BulletLook {
    static constexpr std::string_view ANIMATION = "bullet";

    /// In world units.
    double traceLength;
    const ExplosionClip* impact = nullptr;
};

/// Too fast to be seen: only its impact is felt.
struct TankShellLook {
    static constexpr SoundCue IMPACT{"tank-shell-concrete", 0.35};
};

struct ProjectileLook {
    std::string_view code;
    std::variant<ExplosiveLook, BulletLook, TankShellLook> look;
};

[[nodiscard]] std::span<const ProjectileLook> projectileLooks();
/// Null for a shot that is neither seen nor heard.
[[nodiscard]] const ProjectileLook* findProjectileLook(std::string_view code);

} // namespace view
