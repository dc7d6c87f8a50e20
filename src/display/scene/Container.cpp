/*
 * Owns its children in drawing order and keeps their tree, their stage notices and their
 * retirement in step with its own. Children enter the list through insert() and leave it through
 * unlink(); extract() adds the notice and clears the tree, and removeChild() also retires the
 * child and hands it over for later destruction. setTree(), announce() and retire() pass down
 * through the descendants. Listeners run inside announce() and may change the tree, so the code
 * after it looks again instead of relying on what it knew.
 */
#include "display/scene/Container.h"

#include "base/Error.h"
#include "display/Stage.h"
#include "display/render/Painter.h"
#include "display/scene/ObjectExtras.h"

namespace display {

Container::~Container() {
    destroyChildren();
}

void Container::destroyChildren() {
    // Each child leaves the list before its destructor runs, which may look at the tree.
    while (!_children.empty())
        unlink(*_children.back())->setTree(nullptr);
}

void Container::insert(std::unique_ptr<DisplayObject> child, std::size_t index) {
    DisplayObject& added = *child;
    added._parent = this;
    // An index past the end means on top.
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())),
                     std::move(child));
    invalidate();
    if (_retired)
        added.retire();
    if (added._tree != _tree)
        added.setTree(_tree);
    // Listeners run from here on, so the child must already be listed and have its parent and
    // tree.
    if (_announced)
        added.announce(true);
    // Starts from the child's present parent, not from this container, as a listener may have
    // moved it. If it was taken out, no ancestor is told.
    for (Container* ancestor = added._parent; ancestor; ancestor = ancestor->_parent)
        if (ancestor->_events)
            ancestor->_events->descendantAdded.emit(added);
}

std::unique_ptr<DisplayObject> Container::unlink(DisplayObject& child) {
    const auto index = childIndex(child);
    if (!index)
        return nullptr;
    auto owned = std::move(_children[*index]);
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(*index));
    child._parent = nullptr;
    invalidate();
    return owned;
}

std::unique_ptr<DisplayObject> Container::extract(DisplayObject& child) {
    if (child._parent != this)
        return nullptr;
    // Sent while the child is still in its place, so listeners can see where it was.
    child.announce(false);
    // Null when a listener of that notice has removed the child itself.
    auto owned = unlink(child);
    if (owned)
        owned->setTree(nullptr);
    return owned;
}

void Container::adopt(DisplayObject& object) {
    const auto* inner = dynamic_cast<const Container*>(&object);
    // contains() is also true for the object itself, so this refuses both adopting oneself and
    // adopting an ancestor, which would make a ring of owners.
    if (!object._parent || (inner && inner->contains(*this)))
        throw base::Error("Cannot adopt \"{}\": it has no parent, or holds its new one", object.name());
    // A move within one tree is no removal from the stage.
    Container& former = *object._parent;
    // unlink() leaves the tree pointer alone, so insert() has none to set. Elsewhere extract()
    // sends the removal notice first, and a listener that takes the object away leaves nothing to
    // insert.
    const bool staysOnStage = _announced && former._tree == _tree;
    if (auto owned = staysOnStage ? former.unlink(object) : former.extract(object))
        insert(std::move(owned), _children.size());
}

void Container::removeChild(DisplayObject& child) {
    auto owned = extract(child);
    if (!owned)
        return;
    owned->retire();
    // Without a stage the child is destroyed when this returns.
    if (Stage::exists())
        Stage::getInstance().destroyLater(std::move(owned));
}

void Container::removeChildren() {
    while (!_children.empty())
        removeChild(*_children.back());
}

std::optional<std::size_t> Container::childIndex(const DisplayObject& child) const {
    // From the top, where the short-lived children are.
    for (std::size_t index = _children.size(); index-- > 0;)
        if (_children[index].get() == &child)
            return index;
    return std::nullopt;
}

void Container::setChildIndex(DisplayObject& child, std::size_t index) {
    const auto present = childIndex(child);
    // bringToFront() passes the number of children, which is cut to the last index here. A child
    // that stays where it is causes no redraw.
    if (!present || *present == std::min(index, _children.size() - 1))
        return;
    const auto from = _children.begin() + static_cast<std::ptrdiff_t>(*present);
    const auto to = _children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size() - 1));
    // Rotating keeps the others in order: moving A to index 2 in A B C D gives B C A D, and moving
    // D to index 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    invalidate();
}

// Climbs the parents of the object, so the cost depends on its depth and not on the size of this
// container.
bool Container::contains(const DisplayObject& object) const {
    return &object == this || (object._parent && contains(*object._parent));
}

DisplayObject* Container::findIf(const std::function<bool(DisplayObject&)>& matches) const {
    for (const auto& child : _children)
        if (matches(*child))
            return child.get();
    // This does not go level by level: a match anywhere below the first child wins over one
    // directly inside the second.
    for (const auto& child : _children)
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            if (DisplayObject* found = inner->findIf(matches))
                return found;
    return nullptr;
}

void Container::visit(const std::function<void(DisplayObject&)>& visitor) const {
    for (const auto& child : _children) {
        // The visitor must not add or remove children, as the loop holds iterators into the list.
        visitor(*child);
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            inner->visit(visitor);
    }
}

base::Signal<DisplayObject&>& Container::descendantAdded() {
    return events().descendantAdded;
}

Rect Container::contentBounds() const {
    Rect all;
    for (const auto& child : _children)
        all = all.united(child->bounds());
    return all;
}

// Unlike contentBounds(), leaves out children that are not shown.
Rect Container::paintBounds() const {
    Rect all;
    for (const auto& child : _children)
        if (child->shown())
            all = all.united(child->transform().boundsOf(child->outerPaintBounds()));
    return all;
}

void Container::draw(Painter& painter, const DrawState& state) {
    for (const auto& child : _children)
        painter.drawObject(*child, state);
}

DisplayObject* Container::hitContent(Point point) {
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (!(*child)->_visible || !(*child)->_touchable)
            continue;
        // A transform without an inverse, such as a scale of zero, leaves nothing to hit, so the
        // child is passed over.
        if (const auto toChild = (*child)->transform().inverted())
            if (DisplayObject* hit = (*child)->hitTest(toChild->apply(point)))
                return hit;
    }
    return nullptr;
}

void Container::setTree(Tree* tree) {
    DisplayObject::setTree(tree);
    for (const auto& child : _children)
        child->setTree(tree);
}

void Container::announce(bool onStage) {
    DisplayObject::announce(onStage);
    // Listeners may add, remove and reorder the children, so go on until a pass finds nobody left to tell.
    for (bool told = true; std::exchange(told, false);) {
        // Goes by index because a listener may make the list reallocate. It stops when a listener
        // has reversed this container's own state, since the notice no longer holds.
        for (std::size_t i = 0; i < _children.size() && _announced == onStage; ++i) {
            if (_children[i]->_announced != onStage) {
                _children[i]->announce(onStage);
                // A child inserted below the current index would be missed in this pass, so
                // telling anyone calls for another.
                told = true;
            }
        }
    }
}

void Container::retire() {
    DisplayObject::retire();
    // Children added later are retired by insert().
    for (const auto& child : _children)
        child->retire();
}

} // namespace display
