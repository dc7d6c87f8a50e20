#pragma once

#include "display/scene/DisplayObject.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace display {

template <class T>
[[nodiscard]] bool isA(const DisplayObject& object) {
    if constexpr (std::is_same_v<T, DisplayObject>)
        return true;
    else
        return dynamic_cast<const T*>(&object) != nullptr;
}

/// A display object that owns others and draws them in order, the last on top. Screens, widgets and views derive
/// from it.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// Constructs a child on top of the others.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        return addChildAt(std::move(child), _children.size());
    }
    template <class T>
    T& addChildAt(std::unique_ptr<T> child, std::size_t index) {
        T& added = *child;
        insert(std::move(child), index);
        return added;
    }
    /// Takes an object away from its present parent and puts it on top here.
    void adopt(DisplayObject& object);

    /// Removes a child for good; see `removeFromParent`.
    void removeChild(DisplayObject& child);
    void removeChildren();
    /// Takes a child out alive, with its listeners and tweens, and hands it back. Null when it is not a child.
    template <class T>
    [[nodiscard]] std::unique_ptr<T> detach(T& child) {
        return std::unique_ptr<T>(static_cast<T*>(extract(child).release()));
    }

    [[nodiscard]] std::size_t numChildren() const { return _children.size(); }
    [[nodiscard]] DisplayObject& childAt(std::size_t index) const { return *_children.at(index); }
    /// Do not add or remove children while iterating over this.
    [[nodiscard]] const std::vector<std::unique_ptr<DisplayObject>>& children() const { return _children; }
    [[nodiscard]] std::optional<std::size_t> childIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, std::size_t index);
    void bringToFront(DisplayObject& child) { setChildIndex(child, _children.size()); }
    /// True for the container itself and for descendants at any depth.
    [[nodiscard]] bool contains(const DisplayObject& object) const;

    /// Orders the children stably by `less(const DisplayObject&, const DisplayObject&)`. An insertion sort, since
    /// depth order changes little between frames; it allocates nothing.
    template <class Less>
    void sortChildren(Less less) {
        const auto before = [&](const auto& a, const auto& b) { return less(*a, *b); };
        for (auto next = _children.begin(); next != _children.end(); ++next) {
            if (next != _children.begin() && before(*next, *(next - 1))) {
                std::rotate(std::upper_bound(_children.begin(), next, *next, before), next, next + 1);
                invalidate();
            }
        }
    }

    /// The descendant of this name and type, or null. A child is preferred to anything deeper.
    template <class T = DisplayObject>
    [[nodiscard]] T* findByName(std::string_view name) const {
        const auto matches = [&](DisplayObject& object) { return object.name() == name && isA<T>(object); };
        return static_cast<T*>(findIf(matches));
    }
    [[nodiscard]] DisplayObject* findIf(const std::function<bool(DisplayObject&)>& matches) const;
    /// Every descendant of a type, in drawing order.
    template <class T>
    [[nodiscard]] std::vector<T*> findAll() const {
        std::vector<T*> found;
        visit([&](DisplayObject& object) {
            if (auto* match = dynamic_cast<T*>(&object))
                found.push_back(match);
        });
        return found;
    }

    /// Sent when an object is added to this container or to one inside it.
    [[nodiscard]] base::Signal<DisplayObject&>& descendantAdded();

protected:
    [[nodiscard]] Rect contentBounds() const override;
    void draw(Painter& painter, const DrawState& state) override;
    [[nodiscard]] DisplayObject* hitContent(Point point) override;

private:
    friend class Stage;

    void setTree(Tree* tree) override;
    void announce(bool onStage) override;
    void retire() override;
    [[nodiscard]] Rect paintBounds() const override;

    void insert(std::unique_ptr<DisplayObject> child, std::size_t index);
    std::unique_ptr<DisplayObject> extract(DisplayObject& child);
    void visit(const std::function<void(DisplayObject&)>& visitor) const;
    /// Takes a child out of the list without any notice. Null when it is not a child.
    std::unique_ptr<DisplayObject> unlink(DisplayObject& child);
    void destroyChildren();

    std::vector<std::unique_ptr<DisplayObject>> _children;
};

} // namespace display
