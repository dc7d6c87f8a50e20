/*
 * Resolves class names to the fixed kinds of puff, and scales a kind by a unit's numbers into the
 * configuration of a particle system. Equality decides which emitters may share a system.
 */
#include "view/particles/ParticleStyle.h"

#include "base/Error.h"
#include "base/Math.h"

namespace view {
namespace {

constexpr double DRIFT_PIXELS_PER_SECOND = 2;
/// Overlapping puffs are the dearest thing to draw, and a crowd of plumes reads as well when each is thinner.
constexpr int MAX_FULL_EMITTERS = 4;

// Narrowing to float makes numbers that differ only beyond single precision count as equal, so
// they do not split a system in two.
std::array<float, 4> keyOf(const data::ParticleInfo& numbers) {
    return {static_cast<float>(numbers.rate), static_cast<float>(numbers.lifeSpan),
            static_cast<float>(numbers.startFactor), static_cast<float>(numbers.endFactor)};
}

} // namespace

const ParticleKind& particleKindNamed(std::string_view className) {
    for (const ParticleKind* kind : puffs::ALL)
        if (kind->className == className)
            return *kind;
    throw base::Error("There is no particle class \"{}\"", className);
}

// Dust with rate 10, life span 3 and start factor 2 gives at most 30 particles for one full share,
// a life span variance of 1, and a start size of 50 with variance 20.
display::ParticleConfig ParticleStyle::config() const {
    return {
        .maxNumParticles = numbers.lifeSpan * numbers.rate,
        .maxEmitterShares = MAX_FULL_EMITTERS,
        .lifespan = numbers.lifeSpan,
        .lifespanVariance = kind->lifespanVariance * numbers.lifeSpan,
        .startSize = kind->startSize * numbers.startFactor,
        .startSizeVariance = kind->startSizeVariance * numbers.startFactor,
        .endSize = kind->endSize * numbers.endFactor,
        .endSizeVariance = kind->endSizeVariance * numbers.endFactor,
        .emitAngleVariance = base::TWO_PI,
        .speed = DRIFT_PIXELS_PER_SECOND,
    };
}

bool ParticleStyle::operator==(const ParticleStyle& other) const {
    // Kinds compare by address, so a style should point at one of the `puffs` constants, as
    // `particleKindNamed` returns; a copy would count as another kind.
    return kind == other.kind && keyOf(numbers) == keyOf(other.numbers);
}

} // namespace view
