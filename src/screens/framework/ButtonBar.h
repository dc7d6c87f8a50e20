#pragma once

#include "display/scene/Container.h"

namespace screens {

/// The row of buttons under a screen's panel. It stands beside its screen, not in it, since it rises and sinks while
/// the screen slides sideways. It starts out below the visible area, and takes clicks only when it is up.
class ButtonBar : public display::Container {
public:
    ButtonBar();

    /// Puts a button at the panel's left edge.
    template <class Button>
    Button& addLeft() {
        auto& button = add<Button>();
        button.setX(_left);
        return button;
    }

    /// Puts a button at the panel's right edge, or left of the one that was added there last.
    template <class Button>
    Button& addRight() {
        auto& button = add<Button>();
        button.setX(_right - button.width());
        _right = button.x() - GAP;
        return button;
    }

    void rise();
    void sink();

private:
    static constexpr double GAP = 25;

    double _left;
    double _right;
};

} // namespace screens
