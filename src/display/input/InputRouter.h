#pragma once

#include "display/input/PointerTrack.h"
#include "platform/InputEvent.h"

namespace display {

/// Offers the pointer to the upper tree, and then to the lower one unless a listener stopped it.
class InputRouter {
public:
    InputRouter(Tree& upper, Tree& lower) : _upper(upper), _lower(lower) {}

    void handle(platform::PointerAction action, Point position, bool touch);
    void zoom(double factor, Point position);
    /// Catches up with objects that moved, came or went under a resting pointer.
    void refreshHover();

    [[nodiscard]] Point position() const { return _pointer.position; }
    [[nodiscard]] bool wantsHandCursor() const { return _upper.wantsHandCursor() || _lower.wantsHandCursor(); }

private:
    void press();
    void move();
    void release(bool cancelled);

    PointerTrack _upper;
    PointerTrack _lower;
    /// What all events of the present moment have in common.
    PointerEvent _pointer;
    bool _present = false;
    bool _pressed = false;
    bool _lowerCovered = false;
};

} // namespace display
