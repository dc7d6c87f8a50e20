/*
 * Chooses a flash picture by weapon kind and fits it to the muzzle for a single showing.
 */
#include "view/effects/MuzzleFlash.h"

#include "base/Collections.h"

namespace view {

std::span<const std::string_view> MuzzleFlash::animationsOf(data::MuzzleFlashKind kind) {
    static constexpr std::string_view GUN[] = {"muzzle-flash-01", "muzzle-flash-02", "muzzle-flash-03"};
    static constexpr std::string_view CANNON[] = {"muzzle-flash-cannon"};
    // Every kind but the cannon falls through to the gun pictures, so the span is never empty,
    // which the constructor's `front()` and the random pick in `init` rely on.
    if (kind == data::MuzzleFlashKind::MuzzleFlashCannon)
        return CANNON;
    return GUN;
}

void MuzzleFlash::init(const data::MuzzleFlashInfo& flash, double angle, display::Point muzzle) {
    const auto animations = animationsOf(flash.kind);
    setAnimation(*base::ArrayUtil::getRandomItem(animations));
    fitWidth(flash.size);
    setRotation(angle);
    setPosition(muzzle);
}

} // namespace view
