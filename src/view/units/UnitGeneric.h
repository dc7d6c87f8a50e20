#pragma once

#include "display/scene/Container.h"
#include "view/Layers.h"
#include "view/animations/SpriteSheetClip.h"
#include "view/units/Overlays.h"

namespace view {

/// What every drawn unit has: its place, and over its figure a health bar, a lock pointer and a spot marker.
///
/// One view serves many units of one code in turn. Whatever belongs to a single life starts in `init` and ends in
/// `release`, between which the unit must stay in the world.
class UnitGeneric : public display::Container {
public:
    virtual void init(world::Unit& unit);
    /// Once in each frame of play, dead or alive.
    virtual void update();
    /// Does not touch the unit.
    virtual void release();

    /// Where it lies once it has been killed for money.
    [[nodiscard]] virtual Layer deathLayer() const = 0;
    /// Larger is nearer to the viewer.
    [[nodiscard]] double zDepth() const { return _zDepth; }

protected:
    explicit UnitGeneric(std::string_view spotMarkerAnimation);

    [[nodiscard]] const world::Unit& unit() const { return *_unit; }
    /// The opacity of a dead unit that fades over this last share of its time in the world.
    [[nodiscard]] double fadeOfTheDead(double fadeShare) const;

    /// Constructs a part of the figure: above the earlier parts, below the overlays.
    SpriteSheetClip& addPart(std::string_view animation);

private:
    const world::Unit* _unit = nullptr;
    HealthBar& _healthBar;
    LockPointer& _lockPointer;
    SpotMarker& _spotMarker;
    double _zDepth = 0;
};

} // namespace view
