/*
 * Turns the window's pointer input into events for two trees, asking the upper one first. `handle`
 * records position and touch, runs the step for the action and then renews the hover. A press or
 * move stopped in the upper tree sets `_lowerCovered`, which keeps the hover off the lower tree
 * until a later press or move clears it.
 */
#include "display/input/InputRouter.h"

#include "display/scene/Tree.h"

namespace display {

using platform::PointerAction;

void InputRouter::handle(PointerAction action, Point position, bool touch) {
    // Leave and Cancel keep the last known position; the one passed with them is ignored.
    if (action != PointerAction::Leave && action != PointerAction::Cancel) {
        _pointer.position = position;
        _pointer.touch = touch;
        _present = true;
    }
    switch (action) {
    case PointerAction::Down: press(); break;
    case PointerAction::Move: move(); break;
    case PointerAction::Up: release(false); break;
    case PointerAction::Cancel: release(true); break;
    case PointerAction::Leave: _present = false; break;
    }
    refreshHover();
}

void InputRouter::zoom(double factor, Point position) {
    const PointerEvent event{.position = position, .zoom = factor};
    if (!_upper.send(Pointer::Zoom, event))
        _lower.send(Pointer::Zoom, event);
}

void InputRouter::refreshHover() {
    _upper.hover(_present ? _upper.objectAt(position()) : nullptr, _pointer);
    _lower.hover(_present && !_lowerCovered ? _lower.objectAt(position()) : nullptr, _pointer);
}

void InputRouter::press() {
    // Listeners count on a release for every press, even when the window missed one.
    if (_pressed)
        release(true);
    _pressed = true;
    _present = true;
    // The hover is settled before the press, since a finger can land without any move before it.
    _upper.hover(_upper.objectAt(position()), _pointer);
    _lowerCovered = _upper.press(_pointer);
    if (_lowerCovered)
        return;
    _lower.hover(_lower.objectAt(position()), _pointer);
    _lower.press(_pointer);
}

void InputRouter::move() {
    _lowerCovered = _upper.send(Pointer::Move, _pointer);
    if (!_lowerCovered)
        _lower.send(Pointer::Move, _pointer);
    // Drags go to both trees, even when a listener stopped the move.
    _upper.drag(_pointer);
    _lower.drag(_pointer);
}

void InputRouter::release(bool cancelled) {
    // An Up or Cancel without a press is ignored, and the flag falls before any listener runs.
    if (!std::exchange(_pressed, false))
        return;
    PointerEvent event = _pointer;
    event.cancelled = cancelled;
    // Looked up before listeners run, as these may move or remove objects.
    const Ref<DisplayObject> overUpper = _upper.objectAt(position());
    const Ref<DisplayObject> overLower = _lower.objectAt(position());

    const bool stopped = _upper.send(Pointer::Up, event);
    const auto clickedUpper = _upper.release(event, overUpper.get());
    if (!stopped)
        _lower.send(Pointer::Up, event);
    // The lower tree's press is ended even if the Up was stopped above.
    const auto clickedLower = _lower.release(event, overLower.get());
    if (!_upper.click(clickedUpper.get(), event))
        _lower.click(clickedLower.get(), event);

    // A lifted finger hovers over nothing.
    _present = _present && !_pointer.touch;
}

} // namespace display
