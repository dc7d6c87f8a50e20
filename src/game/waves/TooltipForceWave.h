#pragma once

#include "display/scene/Container.h"

namespace game {

/// The tutorial's explanation of the force-wave markers, for the vector tree. It goes on a click, or by itself after
/// ten seconds.
class TooltipForceWave : public display::Container {
public:
    TooltipForceWave();
};

} // namespace game
