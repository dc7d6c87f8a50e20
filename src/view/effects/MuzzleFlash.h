#pragma once

#include "data/tables/WeaponInfo.h"
#include "view/animations/GameImage.h"

#include <span>

namespace view {

/// The fire at a barrel's end, shown for one frame.
class MuzzleFlash : public GameImage {
public:
    /// The pictures that a kind of flash picks from.
    [[nodiscard]] static std::span<const std::string_view> animationsOf(data::MuzzleFlashKind kind);

    MuzzleFlash() : GameImage(animationsOf(data::MuzzleFlashKind::MuzzleFlash).front()) {}

    /// Picks a picture at random, and lays it from `muzzle` along the clockwise `angle`.
    void init(const data::MuzzleFlashInfo& flash, double angle, display::Point muzzle);
};

} // namespace view
