#pragma once

#include "display/scene/Container.h"

namespace game {

/// The base of the widgets that the player presses on the battlefield. A widget is one target, whichever of its
/// pictures is touched.
class GameUIConrol : public display::Container {
public:
    explicit GameUIConrol(std::string name);

    base::Signal<> mouseDown;
    /// The press ended on the widget.
    base::Signal<> click;
    /// Only a mouse hovers: with touch controls these two are never sent.
    base::Signal<> rollOver, rollOut;
};

} // namespace game
