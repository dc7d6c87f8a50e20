/*
 * Thins out cracks as they add up: `needAddCrack` decides by chance and counts, and `addCrack`
 * scales and places one reused image and emits it.
 */
#include "view/effects/Cracks.h"

#include "base/Random.h"
#include "media/pictures/TexturesAsset.h"

#include <algorithm>

namespace view {
namespace {

struct Stage {
    double chance;
    int lastCount;
};

// Stages must ascend by `lastCount`, as the first that fits wins: a count of 30 gives 1, 31 gives
// 0.9, and 201 falls through to `FINAL_CHANCE`.
constexpr Stage STAGES[] = {{1, 30}, {0.9, 50}, {0.8, 65}, {0.7, 80}, {0.6, 100}, {0.5, 120}, {0.4, 150}, {0.3, 200}};
constexpr double FINAL_CHANCE = 0.2;

} // namespace

Cracks::Cracks() : _stamp(media::gameTexture(REGION)) {
    _stamp.centerPivot();
}

double Cracks::chance() const {
    const auto* stage = std::ranges::find_if(STAGES, [this](const Stage& each) { return _count <= each.lastCount; });
    return stage == std::end(STAGES) ? FINAL_CHANCE : stage->chance;
}

bool Cracks::needAddCrack() {
    const bool admitted = base::cosmeticRandom().nextNumber() <= chance();
    // The count rises here and not in `addCrack`, so a crack laid without asking does not lower
    // the chance.
    if (admitted)
        ++_count;
    return admitted;
}

void Cracks::addCrack(display::Point impact, const CrackSpread& spread) {
    base::Random& random = base::cosmeticRandom();
    const auto scatter = [&](double centre) {
        return std::trunc(centre + random.nextBetween(-spread.dispersion, spread.dispersion));
    };
    _stamp.setScale(std::trunc(random.nextBetween(spread.minSize, spread.maxSize)) / _stamp.texture().width());
    _stamp.setPosition({scatter(impact.x), scatter(impact.y)});
    laid.emit(_stamp);
}

} // namespace view
