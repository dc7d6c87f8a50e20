#pragma once

#include "view/units/UnitTechnicsGeneric.h"

namespace view {

/// A vehicle with a turning rotor and a shadow on the ground. Shot down, it loses both where it hits the ground.
class UnitHelicopterGeneric final : public UnitTechnicsGeneric {
public:
    static constexpr std::string_view SHADOW_REGION = "shadow-soft";

    UnitHelicopterGeneric(const VehicleLook& look, Effects& effects);

    void init(world::Unit& unit) override;
    void update() override;
    void release() override;

private:
    void setFlying(bool flying);

    SpriteSheetClip& _rotor;
    /// In a layer beneath the ground units.
    display::Image& _shadow;
};

} // namespace view
