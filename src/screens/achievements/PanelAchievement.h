#pragma once

#include "display/scene/Container.h"

namespace screens {

/// One achievement's card, named "pa" and its code: bright when the slot in use has earned it, dim otherwise. It is a
/// little wider than its cell in the grid.
class PanelAchievement : public display::Container {
public:
    static constexpr double WIDTH = 234;
    static constexpr double HEIGHT = 52;

    explicit PanelAchievement(int code);
};

} // namespace screens
