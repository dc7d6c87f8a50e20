#pragma once

#include "view/effects/Effects.h"
#include "view/units/Exhaust.h"
#include "view/units/MotorSound.h"
#include "view/units/UnitGeneric.h"

namespace view {

/// Any unit with an engine, put together from its `VehicleLook`. When it dies it blows up, burns black and fades.
class UnitTechnicsGeneric : public UnitGeneric {
public:
    UnitTechnicsGeneric(const VehicleLook& look, Effects& effects);

    void init(world::Unit& unit) override;
    void update() override;
    void release() override;
    [[nodiscard]] Layer deathLayer() const override { return Layer::Burn; }

protected:
    /// Plays the clip, if any, where the unit is seen.
    void explode(const ExplosionClip* clip);

    const VehicleLook _look;

private:
    void turnParts();
    void burn();
    void setHullColor(display::Rgb color);
    void reportFirstKill(const world::KillRecord& kill);

    Effects& _effects;
    SpriteSheetClip& _body;
    SpriteSheetClip* _turret;
    MotorSound _motor;
    Exhaust _exhaust;
    base::Connection _firstKill;
    bool _showsEmptyBody = false;
    bool _burned = false;
};

} // namespace view
