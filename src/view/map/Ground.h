#pragma once

#include "display/scene/Container.h"
#include "display/scene/QuadBatch.h"

namespace view {

/// Everything beneath the units that does not move. Its many layers would fill the screen several times over in each
/// frame, so it is drawn from one opaque copy.
class Ground : public display::Container {
public:
    /// `picture` is in map pixels, and what lies outside `area` is cut off.
    Ground(std::unique_ptr<display::DisplayObject> picture, const display::Rect& area);

    /// Copies an image as it stands, for the rest of the battle.
    void addCrack(const display::Image& crack);

private:
    display::QuadBatch* _cracks;
};

} // namespace view
