#pragma once

#include "display/geometry/Geometry.h"
#include "display/scene/Ref.h"

namespace display {

class DisplayObject;

/// What the mouse or the first finger did. All but the two roll events travel down to their target (capture) and back
/// up (bubbling).
enum class Pointer {
    Down,     ///< Sent to the object under the pointer, which captures the press.
    Move,     ///< Sent to the object under the pointer, pressed or not.
    Up,       ///< Sent to the object under the pointer.
    Drag,     ///< A move, sent to the object that captured the press, wherever the pointer is.
    Release,  ///< The end of the press, sent to the object that captured it, wherever the pointer is.
    Click,    ///< Follows a release; sent to the innermost object that holds both the press and the release.
    RollOver, ///< The pointer entered the object or one of its children.
    RollOut,  ///< The pointer left the object and all of its children.
    Zoom,     ///< A step of a pinch or of the mouse wheel, sent to the object under it.
};

struct ListenerOptions {
    /// Listens on the way down, before the object's children see the event.
    bool capture = false;
    /// Higher priorities of one object are called first.
    int priority = 0;
};

/// One pointer event on its way through a tree. Stopping it in the vector tree also keeps it from the GPU tree.
struct PointerEvent {
    Pointer type = Pointer::Move;
    /// In stage coordinates; `DisplayObject::globalToLocal` converts it.
    Point position;
    /// The factor of this zoom step.
    double zoom = 1;
    /// True for a finger, which cannot hover.
    bool touch = false;
    /// True for an `Up` or `Release` that must not count as a tap: the press became a pinch, the window lost the focus,
    /// or the tree was stopped.
    bool cancelled = false;
    Ref<DisplayObject> target;
    bool stopped = false;
    bool stoppedImmediately = false;

    /// No further object sees the event.
    void stopPropagation() { stopped = true; }
    /// Nor do the remaining listeners of this object.
    void stopImmediatePropagation() { stopped = stoppedImmediately = true; }
};

} // namespace display
