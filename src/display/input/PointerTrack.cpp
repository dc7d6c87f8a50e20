/*
 * Turns pointer positions into events for one tree, and remembers two paths of objects: the
 * hovered one and the pressed one. A position is hit-tested, the chain of parents is copied, and
 * the event walks that copy down and back up. A press stores its path, drags follow it, and the
 * release takes it away and works out who gets the click. Roll events go straight to the objects
 * in which the old and new hover paths differ.
 */
#include "display/input/PointerTrack.h"

#include "display/scene/Tree.h"

#include <algorithm>

namespace display {

DisplayObject* PointerTrack::objectAt(Point position) const {
    if (!_tree.running())
        return nullptr;
    DisplayObject* hit = _tree.hitTest(_tree.globalToLocal(position));
    return hit ? hit : &_tree;
}

bool PointerTrack::send(Pointer type, const PointerEvent& event) {
    return dispatch(type, lineageOf(objectAt(event.position)), event);
}

bool PointerTrack::press(const PointerEvent& event) {
    _pressed = lineageOf(objectAt(event.position));
    // Walks a copy, since a listener that starts or ends a press changes _pressed.
    return dispatch(Pointer::Down, Lineage(_pressed), event);
}

void PointerTrack::drag(const PointerEvent& event) {
    if (_tree.running())
        dispatch(Pointer::Drag, Lineage(_pressed), event);
}

Ref<DisplayObject> PointerTrack::release(PointerEvent event, DisplayObject* releasedOver) {
    const Lineage pressed = std::exchange(_pressed, {});
    event.cancelled = event.cancelled || !_tree.running();
    // Climbs to the first object that is also on the pressed path: press a button's icon, release
    // on its label, and the button is clicked. This comes before the event is sent, as listeners
    // may rearrange the tree.
    while (releasedOver && !includes(pressed, releasedOver))
        releasedOver = releasedOver->parent();
    Ref<DisplayObject> clicked = event.cancelled ? nullptr : releasedOver;
    dispatch(Pointer::Release, pressed, event);
    return clicked;
}

bool PointerTrack::click(DisplayObject* target, const PointerEvent& event) {
    return _tree.running() && dispatch(Pointer::Click, lineageOf(target), event);
}

void PointerTrack::hover(DisplayObject* target, const PointerEvent& event) {
    if (_hovered.empty() ? !target : target && _hovered.front().get() == target)
        return;
    const Lineage entered = lineageOf(target);
    // The new path is stored before any listener runs, so a nested call compares with it.
    const Lineage left = std::exchange(_hovered, entered);
    for (const auto& object : left)
        if (!includes(entered, object.get()))
            roll(Pointer::RollOut, object.get(), event);
    for (auto object = entered.rbegin(); object != entered.rend(); ++object)
        if (!includes(left, object->get()))
            roll(Pointer::RollOver, object->get(), event);
}

bool PointerTrack::wantsHandCursor() const {
    return std::ranges::any_of(_hovered, [](const auto& object) { return object && object->useHandCursor(); });
}

PointerTrack::Lineage PointerTrack::lineageOf(DisplayObject* object) {
    Lineage lineage;
    for (; object; object = object->parent())
        lineage.emplace_back(object);
    return lineage;
}

bool PointerTrack::includes(const Lineage& lineage, const DisplayObject* object) {
    return std::ranges::find(lineage, object, &Ref<DisplayObject>::get) != lineage.end();
}

bool PointerTrack::dispatch(Pointer type, const Lineage& lineage, PointerEvent event) const {
    if (lineage.empty())
        return false;
    event.type = type;
    event.target = lineage.front();
    const auto deliver = [&](const Ref<DisplayObject>& object, bool capture) {
        // Checked anew for each object, because an earlier listener may have destroyed it or taken
        // it out of the tree.
        if (!event.stopped && object && object->tree() == &_tree)
            object->deliver(event, capture);
    };
    for (auto object = lineage.rbegin(); object != lineage.rend(); ++object)
        deliver(*object, true);
    for (const auto& object : lineage)
        deliver(object, false);
    return event.stopped;
}

// Does not ask for the tree as dispatch does, so an object removed while hovered still gets its
// RollOut.
void PointerTrack::roll(Pointer type, DisplayObject* object, PointerEvent event) {
    if (!object)
        return;
    event.type = type;
    event.target = object;
    object->deliver(event, false);
}

} // namespace display
