/*
 * Keeps an object's transform and look, and turns them into matrices, measures, hits and redraw
 * requests. Placement setters store the value and mark the parent, while changes to the content
 * mark the object itself and its ancestors up to the first hidden one. The rarer settings live in
 * a block that is allocated on first need, and the getters fall back to defaults without it.
 */
#include "display/scene/DisplayObject.h"

#include "display/render/GlowPass.h"
#include "display/scene/Container.h"
#include "display/scene/ObjectExtras.h"

#include <algorithm>

namespace display {
namespace {

/// True when that changed the member.
template <class Value>
bool assign(Value& member, const Value& value) {
    return std::exchange(member, value) != value;
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() = default;

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

void DisplayObject::setPosition(Point position) {
    if (assign(_position, position) && shown())
        invalidatePlacement();
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    if (assign(_scale, {scaleX, scaleY}) && shown())
        invalidatePlacement();
}

void DisplayObject::setRotation(double radians) {
    if (assign(_rotation, radians) && shown())
        invalidatePlacement();
}

void DisplayObject::setPivot(Point pivot) {
    if (assign(_pivot, pivot) && shown())
        invalidatePlacement();
}

Matrix DisplayObject::transform() const {
    Matrix matrix = Matrix::scaling(_scale.x, _scale.y);
    if (_rotation != 0)
        matrix = matrix.then(Matrix::rotation(_rotation));
    const Point anchor = _effects && _effects->scrollRect ? _pivot + _effects->scrollRect->topLeft() : _pivot;
    // The matrix has no translation yet, so `apply` gives the place where scale and rotation alone
    // put the anchor, and the difference lands it on the position. With scale 2, pivot (10, 5),
    // position (100, 100) and no rotation or scroll rectangle, the origin is (80, 90), and the
    // pivot maps to 20 + 80 and 10 + 90.
    const Point origin = _position - matrix.apply(anchor);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix DisplayObject::stageTransform() const {
    return _parent ? transform().then(_parent->stageTransform()) : transform();
}

Point DisplayObject::localToGlobal(Point local) const {
    return stageTransform().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    // A scale of 0 here or in an ancestor leaves no inverse, and the answer is then a default
    // point.
    const auto toLocal = stageTransform().inverted();
    return toLocal ? toLocal->apply(global) : Point{};
}

Rect DisplayObject::localBounds() const {
    const auto window = scrollRect();
    return window ? *window : contentBounds();
}

Rect DisplayObject::bounds() const {
    return transform().boundsOf(localBounds());
}

Rect DisplayObject::stageBounds() const {
    return stageTransform().boundsOf(localBounds());
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    // Going straight up to an ancestor also works while that is scaled to nothing.
    Matrix toSpace;
    for (const DisplayObject* object = this; object != &space; object = object->_parent) {
        // Past the root, `toSpace` leads to the stage, so the way down into `space` needs an
        // inverse; without one the result is a default rectangle.
        if (!object) {
            const auto fromStage = space.stageTransform().inverted();
            return fromStage ? toSpace.then(*fromStage).boundsOf(localBounds()) : Rect{};
        }
        toSpace = toSpace.then(object->transform());
    }
    return toSpace.boundsOf(localBounds());
}

Rect DisplayObject::outerPaintBounds() const {
    const auto window = scrollRect();
    // Cutting comes before widening, so that the glow also reaches beyond the edge of the scroll
    // rectangle. Where nothing is left to draw, there is no glow either.
    const Rect area = window ? paintBounds().intersected(*window) : paintBounds();
    const double reach = area.empty() ? 0 : glowReach(glow());
    return area.inflated(reach, reach);
}

void DisplayObject::setWidth(double width) {
    // `natural` leaves out the scale, so the result replaces the old scale rather than multiplying
    // it, and a mirrored object stays mirrored: natural width 50, scale -1 and width 100 give -2.
    // An object without width keeps its scale.
    if (const double natural = localBounds().width; natural > 0)
        setScaleX(std::copysign(1.0, _scale.x) * std::max(width, 0.0) / natural);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        setScaleY(std::copysign(1.0, _scale.y) * std::max(height, 0.0) / natural);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setVisible(bool visible) {
    if (assign(_visible, visible))
        invalidatePlacement();
}

void DisplayObject::setAlpha(double alpha) {
    // Tests `_visible` rather than `shown()`, which is already false when alpha has just become 0,
    // although that last change must still be drawn.
    if (assign(_alpha, std::clamp(alpha, 0.0, 1.0)) && _visible)
        invalidatePlacement();
}

Glow DisplayObject::glow() const {
    return _effects ? _effects->glow : NO_GLOW;
}

void DisplayObject::setGlow(const Glow& glow) {
    // Comparing through the getter first keeps a default value from allocating the block.
    if (glow != this->glow())
        change(effects().glow, glow);
}

std::optional<Rgb> DisplayObject::tint() const {
    return _effects ? _effects->tint : std::nullopt;
}

void DisplayObject::setTint(std::optional<Rgb> tint) {
    if (tint != this->tint() && assign(effects().tint, tint))
        invalidatePlacement();
}

double DisplayObject::brightness() const {
    return _effects ? _effects->brightness : 0;
}

void DisplayObject::setBrightness(double brightness) {
    if (brightness != this->brightness() && assign(effects().brightness, brightness))
        invalidatePlacement();
}

void DisplayObject::setBlendMode(BlendMode mode) {
    if (assign(effects().blendMode, mode))
        invalidatePlacement();
}

void DisplayObject::setGroupOpacity(bool enabled) {
    change(effects().groupOpacity, enabled);
}

void DisplayObject::setCacheAsBitmap(bool enabled, const CacheOptions& options) {
    change(effects().cache, enabled ? std::optional(options) : std::nullopt);
}

std::optional<Rect> DisplayObject::scrollRect() const {
    return _effects ? _effects->scrollRect : std::nullopt;
}

void DisplayObject::setScrollRect(const std::optional<Rect>& rect) {
    change(effects().scrollRect, rect);
}

void DisplayObject::setHitArea(const std::optional<Rect>& area) {
    effects().hitArea = area;
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!_visible || !_touchable)
        return nullptr;
    if (_effects && _effects->scrollRect && !_effects->scrollRect->contains(local))
        return nullptr;
    if (_effects && _effects->hitArea)
        return _effects->hitArea->contains(local) ? this : nullptr;
    return hitContent(local);
}

DisplayObject* DisplayObject::hitContent(Point point) {
    return contentBounds().contains(point) ? this : nullptr;
}

void DisplayObject::invalidate() {
    // A change inside something hidden needs no new frame: showing it again asks for one.
    for (DisplayObject* object = this; object; object = object->_parent) {
        object->_changed = true;
        if (!object->shown())
            break;
    }
}

void DisplayObject::invalidateAddition(const Rect& area) {
    Layer* layer = _effects && glowReach(glow()) == 0 ? _effects->layer.get() : nullptr;
    const auto window = scrollRect();
    // The copy can stay if the scroll rectangle already bounds it or if the addition lies inside
    // it. A copy from 0 to 100 and an addition reaching to 120 give a larger union, and so a full
    // redraw.
    const bool fits = layer && (layer->area == window || layer->area.united(area) == layer->area);
    if (!fits) {
        invalidate();
        return;
    }
    layer->extended = true;
    layer->added = layer->added.united(area);
    // With a parent, this marks the parent and upwards but not this object, so its own content
    // does not count as changed.
    invalidatePlacement();
}

void DisplayObject::invalidatePlacement() {
    if (_parent)
        _parent->invalidate();
    else
        _changed = true;
}

ObjectEffects& DisplayObject::effects() {
    if (!_effects)
        _effects = std::make_unique<ObjectEffects>();
    return *_effects;
}

} // namespace display
