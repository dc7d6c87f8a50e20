#pragma once

#include "display/scene/Container.h"

namespace widgets {

/// A burst of rays around a glow, centred on its origin. It fans open once and then pulses for as long as it lives.
class Shining : public display::Container {
public:
    Shining();

    /// How far the rays have fanned open: at 0 they wait pointing up, at 1 they stand all round.
    void setRotationPhase(double phase);

private:
    display::Container& _rays;
};

} // namespace widgets
