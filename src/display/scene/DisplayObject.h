#pragma once

#include "base/Census.h"
#include "base/Signal.h"
#include "display/geometry/Geometry.h"
#include "display/input/PointerEvent.h"
#include "display/scene/Effects.h"
#include "display/scene/Ref.h"
#include "display/tween/Tween.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace display {

class Container;
class Painter;
class Tree;
struct DrawState;
struct ObjectEffects;
struct ObjectEvents;

/// Anything that can stand in a display tree: it has a transform, a look, and listeners.
///
/// Its parent owns it. Whatever is registered through `on`, `listen`, `everyFrame`, `after` and `tween` ends when the
/// object is removed for good, so those callbacks may capture the object and its ancestors freely. Setters ask for a
/// redraw only when the value really changes.
class DisplayObject : public base::Census<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    [[nodiscard]] const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // Place in the tree

    [[nodiscard]] Container* parent() const { return _parent; }
    /// The tree that the object stands in; null while it is off the stage.
    [[nodiscard]] Tree* tree() const { return _tree; }
    [[nodiscard]] bool onStage() const { return _tree != nullptr; }
    /// Removes the object for good. It is destroyed after the current event or frame, so this is safe in its own
    /// handlers. Does nothing without a parent.
    void removeFromParent();

    // Transform: the pivot is moved to the origin, then the object is scaled, rotated and put at its position.

    [[nodiscard]] double x() const { return _position.x; }
    [[nodiscard]] double y() const { return _position.y; }
    [[nodiscard]] Point position() const { return _position; }
    void setX(double x) { setPosition({x, _position.y}); }
    void setY(double y) { setPosition({_position.x, y}); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(Point position);

    [[nodiscard]] double scaleX() const { return _scale.x; }
    [[nodiscard]] double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { setScale(scale, _scale.y); }
    void setScaleY(double scale) { setScale(_scale.x, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// Radians, clockwise.
    [[nodiscard]] double rotation() const { return _rotation; }
    void setRotation(double radians);

    [[nodiscard]] Point pivot() const { return _pivot; }
    void setPivot(double x, double y) { setPivot({x, y}); }
    void setPivot(Point pivot);
    /// Puts the pivot in the middle of the present content.
    void centerPivot() { setPivot(localBounds().center()); }

    /// From the object's coordinates to its parent's.
    [[nodiscard]] Matrix transform() const;
    [[nodiscard]] Point localToGlobal(Point local) const;
    [[nodiscard]] Point globalToLocal(Point global) const;

    // Measures. Hidden children count; glows do not.

    [[nodiscard]] Rect localBounds() const;
    /// In the parent's coordinates.
    [[nodiscard]] Rect bounds() const;
    [[nodiscard]] Rect stageBounds() const;
    [[nodiscard]] Rect boundsIn(const DisplayObject& space) const;
    /// The size in the parent's coordinates. Setting it scales the object, unless it has a box of its own.
    [[nodiscard]] virtual double width() const { return bounds().width; }
    [[nodiscard]] virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    // Look. Each of these applies to the children too.

    [[nodiscard]] bool visible() const { return _visible; }
    void setVisible(bool visible);
    /// An object at alpha 0 is not drawn, but is still hit by the pointer.
    [[nodiscard]] double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    [[nodiscard]] Glow glow() const;
    void setGlow(const Glow& glow);
    /// Replaces the colour of every pixel and keeps its opacity.
    [[nodiscard]] std::optional<Rgb> tint() const;
    void setTint(std::optional<Rgb> tint);
    /// Added to red, green and blue: -1 is black, 0 unchanged, 1 white.
    [[nodiscard]] double brightness() const;
    void setBrightness(double brightness);
    void setBlendMode(BlendMode mode);
    /// Fades the object as one picture, so that its children do not show through each other.
    void setGroupOpacity(bool enabled);
    /// Draws from a copy that is made again only when something inside changes. It pays for still content of many
    /// overlapping layers; plain text, shapes and pictures are faster without it.
    void setCacheAsBitmap(bool enabled, const CacheOptions& options = {});
    /// Shows only this part of the content, with its corner at the object's origin. It clips hits too.
    [[nodiscard]] std::optional<Rect> scrollRect() const;
    void setScrollRect(const std::optional<Rect>& rect);

    // Input

    /// The pointer passes through an untouchable object and all its children.
    [[nodiscard]] bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    [[nodiscard]] bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool hand) { _useHandCursor = hand; }
    /// Makes exactly this rectangle take the pointer, in place of the content and the children.
    void setHitArea(const std::optional<Rect>& area);
    /// The topmost visible, touchable object at a point in this object's coordinates.
    [[nodiscard]] DisplayObject* hitTest(Point local);

    /// Listens to the pointer for as long as the object lives. The listener takes a `PointerEvent&` or nothing.
    template <class Listener>
    void on(Pointer type, Listener listener, ListenerOptions options = {}) {
        keep(connect(type, std::move(listener), options));
    }
    template <class Listener>
    void onClick(Listener listener) {
        on(Pointer::Click, std::move(listener));
    }
    /// The same for a listener that may end first, such as one on a root.
    template <class Listener>
    [[nodiscard]] base::Connection connect(Pointer type, Listener listener, ListenerOptions options = {}) {
        return pointerSignal(type, options).connect([listener = std::move(listener)](PointerEvent& event) mutable {
            if (event.stoppedImmediately)
                return;
            if constexpr (std::is_invocable_v<Listener&, PointerEvent&>)
                listener(event);
            else
                listener();
        });
    }

    // Notices

    [[nodiscard]] base::Signal<>& addedToStage();
    /// Sent while the object still has its parent. Destruction alone does not send it.
    [[nodiscard]] base::Signal<>& removedFromStage();
    /// Sent with the seconds since the last frame, while the object stands in a running tree.
    [[nodiscard]] base::Signal<double>& enterFrame();
    template <class Listener>
    void everyFrame(Listener listener) {
        listen(enterFrame(), std::move(listener));
    }

    /// Connects to any signal for as long as this object lives.
    template <class Signal, class Listener>
    void listen(Signal& signal, Listener&& listener) {
        keep(signal.connect(std::forward<Listener>(listener)));
    }

    /// Sends a value of any type to the `notices` of this object and then of each ancestor.
    template <class Notice>
    void bubble(const Notice& notice) {
        bubbleErased(typeid(Notice), &notice);
    }
    /// Listens, for as long as the object lives, to the notices of one type that it or its descendants `bubble`.
    template <class Notice>
    void onNotice(std::function<void(const Notice&)> listener) {
        keep(connectNotice<Notice>(std::move(listener)));
    }
    template <class Notice>
    [[nodiscard]] base::Connection connectNotice(std::function<void(const Notice&)> listener) {
        return notices(typeid(Notice)).connect([listener = std::move(listener)](const void* notice) {
            listener(*static_cast<const Notice*>(notice));
        });
    }

    // Time

    /// Starts a tween of this object: `tween(0.3).alpha(1).ease(Ease::OutCubic)`.
    Tween& tween(double seconds);
    /// Calls back once after a delay. It is a tween that changes nothing.
    Tween& after(double seconds, std::function<void()> callback);
    /// Ends the object's tweens and delays where they are, without their completion callbacks.
    void removeTweens();
    [[nodiscard]] bool isTweening() const;

    /// What a `Ref` watches.
    [[nodiscard]] std::weak_ptr<const void> lifeToken() const;

protected:
    /// Called before the signals of the same names.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    /// The extent of what `draw` draws.
    [[nodiscard]] virtual Rect contentBounds() const = 0;
    virtual void draw(Painter& painter, const DrawState& state) = 0;
    [[nodiscard]] virtual DisplayObject* hitContent(Point point);
    /// Says that `draw` would now draw something else.
    void invalidate();
    /// Says that `draw` would now draw something more, within `area` and on top of the rest. A cached copy is then
    /// kept, and gets only what `drawAdditions` draws.
    void invalidateAddition(const Rect& area);
    /// Draws what was added since the last drawing of either kind.
    virtual void drawAdditions(Painter&, const DrawState&) {}

    /// Sets a member that `draw` depends on. True when that changed it.
    template <class Value>
    bool change(Value& member, const Value& value) {
        if (member == value)
            return false;
        member = value;
        invalidate();
        return true;
    }

private:
    friend class Container;
    friend class PointerTrack;
    friend class Painter;
    friend class Tree;

    virtual void setTree(Tree* tree) { _tree = tree; }
    /// Sends the notice of being added to or removed from the stage, unless that was the last one sent.
    virtual void announce(bool onStage);
    /// Cuts every tie by which the object could still be called.
    virtual void retire();
    /// The extent of every pixel that the content may touch, the glows of children included.
    [[nodiscard]] virtual Rect paintBounds() const { return contentBounds(); }

    [[nodiscard]] bool shown() const { return _visible && _alpha > 0; }
    /// `paintBounds` as the scroll rectangle cuts it and the object's own glow widens it.
    [[nodiscard]] Rect outerPaintBounds() const;
    [[nodiscard]] Matrix stageTransform() const;
    void invalidatePlacement();
    void followFrames();
    void keep(base::Connection connection);
    base::Signal<PointerEvent&>& pointerSignal(Pointer type, ListenerOptions options);
    void deliver(PointerEvent& event, bool capture);
    void bubbleErased(std::type_index type, const void* notice);
    base::Signal<const void*>& notices(std::type_index type);
    ObjectEffects& effects();
    ObjectEvents& events();

    Container* _parent = nullptr;
    Tree* _tree = nullptr;
    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _useHandCursor = false;
    bool _changed = true;
    bool _announced = false;
    bool _retired = false;
    // Most objects of a busy scene are plain pictures, so the rest is allocated on first use.
    std::unique_ptr<ObjectEffects> _effects;
    std::unique_ptr<ObjectEvents> _events;
    mutable std::shared_ptr<const void> _life;
    std::string _name;
};

} // namespace display
