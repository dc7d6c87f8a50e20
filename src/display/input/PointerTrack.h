#pragma once

#include "display/input/PointerEvent.h"

#include <vector>

namespace display {

class Tree;

/// The pointer as one tree sees it: what it hovers over and what it has pressed. It holds only weak references, and
/// fixes the way of an event before sending it, so listeners may remove anything.
class PointerTrack {
public:
    explicit PointerTrack(Tree& tree) : _tree(tree) {}

    /// Each of these sends to what lies under the event, and is true when a listener stopped it. A stopped tree is
    /// sent nothing.
    bool send(Pointer type, const PointerEvent& event);
    bool press(const PointerEvent& event);

    /// Sends to what captured the press, if anything did.
    void drag(const PointerEvent& event);
    /// Ends the press, and gives the object that is to get the click, if any.
    [[nodiscard]] Ref<DisplayObject> release(PointerEvent event, DisplayObject* releasedOver);
    bool click(DisplayObject* target, const PointerEvent& event);

    /// Sends the roll events for the pointer now being over `target`, which may be null.
    void hover(DisplayObject* target, const PointerEvent& event);
    [[nodiscard]] bool wantsHandCursor() const;
    /// Null only in a stopped tree.
    [[nodiscard]] DisplayObject* objectAt(Point position) const;

private:
    /// An object and its ancestors, innermost first.
    using Lineage = std::vector<Ref<DisplayObject>>;

    [[nodiscard]] static Lineage lineageOf(DisplayObject* object);
    [[nodiscard]] static bool includes(const Lineage& lineage, const DisplayObject* object);
    bool dispatch(Pointer type, const Lineage& lineage, PointerEvent event) const;
    static void roll(Pointer type, DisplayObject* object, PointerEvent event);

    Tree& _tree;
    Lineage _hovered;
    Lineage _pressed;
};

} // namespace display
