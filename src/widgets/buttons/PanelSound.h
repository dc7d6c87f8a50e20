#pragma once

#include "display/scene/Container.h"

namespace widgets {

/// The switches for effects and music in the top right corner of the menus. Radio chatter follows the effects.
class PanelSound : public display::Container {
public:
    static constexpr double WIDTH = 101;
    static constexpr double HEIGHT = 42;

    PanelSound();
};

} // namespace widgets
