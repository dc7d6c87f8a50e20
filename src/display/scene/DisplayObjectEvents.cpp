/*
 * Connects an object to its tree's frames, to pointer and notice listeners and to tweens, and cuts
 * those ties at its end. The signals and connections live in one block, allocated on first use.
 * `announce` follows the stage and switches the frame connection before the hooks run. After
 * `retire` no new connection is kept, and the loops that call listeners watch the objects through
 * `Ref`, since a listener may end them.
 */
#include "display/scene/DisplayObject.h"
#include "display/scene/ObjectExtras.h"
#include "display/scene/Tree.h"

#include <limits>

// The side of DisplayObject that calls and is called: notices, pointer listeners, tweens, and their end.

namespace display {

ObjectEvents& DisplayObject::events() {
    if (!_events)
        _events = std::make_unique<ObjectEvents>();
    return *_events;
}

std::weak_ptr<const void> DisplayObject::lifeToken() const {
    if (!_life && !_retired)
        _life = std::make_shared<char>();
    return _life;
}

void DisplayObject::keep(base::Connection connection) {
    if (!_retired)
        events().connections += std::move(connection);
}

void DisplayObject::retire() {
    // The flag goes up first, so that from here on `keep` stores nothing and `lifeToken` makes no
    // new token.
    _retired = true;
    _life.reset();
    if (_events) {
        _events->connections.clear();
        _events->tweens.clear();
    }
}

base::Signal<>& DisplayObject::addedToStage() {
    return events().addedToStage;
}

base::Signal<>& DisplayObject::removedFromStage() {
    return events().removedFromStage;
}

base::Signal<double>& DisplayObject::enterFrame() {
    if (!std::exchange(events().wantsFrames, true))
        followFrames();
    return _events->enterFrame;
}

void DisplayObject::followFrames() {
    if (!_events || !_events->wantsFrames)
        return;
    _events->treeFrames.disconnect();
    if (_announced && _tree)
        _events->treeFrames = _tree->frame.connect([this](double seconds) { _events->enterFrame.emit(seconds); });
}

void DisplayObject::announce(bool onStage) {
    if (std::exchange(_announced, onStage) == onStage)
        return;
    followFrames();
    if (onStage)
        onAddedToStage();
    else
        onRemovedFromStage();
    // The hook may lead to a nested `announce` with the other value, which has then sent its own
    // signal, so the outdated one is skipped.
    if (_events && _announced == onStage)
        (onStage ? _events->addedToStage : _events->removedFromStage).emit();
}

base::Signal<PointerEvent&>& DisplayObject::pointerSignal(Pointer type, ListenerOptions options) {
    // Negation sorts high priorities first: 10 becomes -10, which comes before 0.
    return events().pointer[{type, options.capture, -std::int64_t{options.priority}}];
}

void DisplayObject::deliver(PointerEvent& event, bool capture) {
    if (!_events)
        return;
    const Ref<DisplayObject> self = this;
    auto& signals = _events->pointer;
    // The smallest possible last key field finds the first signal of this type and phase.
    auto next = signals.lower_bound({event.type, capture, std::numeric_limits<std::int64_t>::min()});
    for (; next != signals.end() && next->first.type == event.type && next->first.capture == capture; ++next) {
        next->second.emit(event);
        // Checked before the step, because `next` points into a map that may be gone with the
        // object.
        if (!self)
            return;
    }
}

base::Signal<const void*>& DisplayObject::notices(std::type_index type) {
    return events().notices[type];
}

void DisplayObject::bubbleErased(std::type_index type, const void* notice) {
    // The way is fixed first, since a listener may take the sender out of the tree.
    std::vector<Ref<DisplayObject>> listeners;
    // Takes only objects that already have a signal for the type, so that sending creates none.
    for (DisplayObject* object = this; object; object = object->_parent)
        if (object->_events && object->_events->notices.contains(type))
            listeners.emplace_back(object);
    for (const auto& listener : listeners)
        if (listener)
            listener->notices(type).emit(notice);
}

Tween& DisplayObject::tween(double seconds) {
    Tween& tween = events().tweens.start(this, seconds);
    if (_retired)
        removeTweens();
    return tween;
}

Tween& DisplayObject::after(double seconds, std::function<void()> callback) {
    return tween(seconds).onComplete(std::move(callback));
}

void DisplayObject::removeTweens() {
    if (_events)
        _events->tweens.clear();
}

bool DisplayObject::isTweening() const {
    return _events && _events->tweens.active();
}

} // namespace display
