#pragma once

#include "view/units/UnitGeneric.h"

namespace view {

/// A soldier who runs, fires (which is also how he stands) or falls, and whose body then fades.
class UnitInfantryGeneric final : public UnitGeneric {
public:
    explicit UnitInfantryGeneric(const data::UnitGraphics& graphics);

    void update() override;
    [[nodiscard]] Layer deathLayer() const override { return Layer::Die; }

private:
    void play(SpriteSheetClip& clip, double time, Playback playback);

    SpriteSheetClip& _deathClip;
    SpriteSheetClip& _fireClip;
    SpriteSheetClip& _runClip;
    /// Seconds added to the run, so that a squad does not march in step.
    double _offsetAnimation;
};

} // namespace view
