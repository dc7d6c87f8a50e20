#include "display/Stage.h"

#include "display/input/InputRouter.h"
#include "display/render/Renderer.h"
#include "display/scene/Paint.h"

#include <algorithm>

namespace display {

Stage::Stage(int pixelWidth, int pixelHeight)
    : _renderer(std::make_unique<Renderer>()), _gradients(std::make_unique<GradientTextures>()),
      _input(std::make_unique<InputRouter>(_vectorTree, _gpuTree)) {
    resizeWindow(pixelWidth, pixelHeight);
    setSize(_windowSize.x, _windowSize.y);
}

Stage::~Stage() {
    // Destructors of display objects may still use the stage.
    _vectorTree.destroyChildren();
    _gpuTree.destroyChildren();
    destroyRemoved();
}

void Stage::setSize(double width, double height) {
    _size = {width, height};
    requestRender();
}

void Stage::setColor(Rgb color) {
    _color = color;
    requestRender();
}

void Stage::resizeWindow(int pixelWidth, int pixelHeight) {
    _windowSize = {std::max<double>(pixelWidth, 1), std::max<double>(pixelHeight, 1)};
    requestRender();
}

double Stage::pixelScale() const {
    return std::min(_windowSize.x / _size.x, _windowSize.y / _size.y);
}

Rect Stage::viewport() const {
    const Point size{std::round(_size.x * pixelScale()), std::round(_size.y * pixelScale())};
    return {std::floor((_windowSize.x - size.x) / 2), std::floor((_windowSize.y - size.y) / 2), size.x, size.y};
}

Point Stage::toPixels(Point position) const {
    return viewport().topLeft() + position * pixelScale();
}

Point Stage::fromPixels(double x, double y) const {
    // The bars count as the nearest edge, so that nothing parked beside the stage can be hit through them.
    constexpr double INSET = 1e-6;
    const Point position = (Point{x, y} - viewport().topLeft()) * (1 / pixelScale());
    return {std::clamp(position.x, 0.0, _size.x - INSET), std::clamp(position.y, 0.0, _size.y - INSET)};
}

Point Stage::pointerPosition() const {
    return _input->position();
}

bool Stage::wantsHandCursor() const {
    return _input->wantsHandCursor();
}

void Stage::handle(const platform::PointerInput& input) {
    _input->handle(input.action, fromPixels(input.x, input.y), input.touch);
}

void Stage::handle(const platform::ZoomInput& input) {
    _input->zoom(input.factor, fromPixels(input.x, input.y));
}

void Stage::advance(double seconds) {
    // A stall, such as the loading of a level, must not swallow the animation that follows it.
    constexpr double LONGEST_TWEEN_STEP_SECONDS = 0.1;
    _tweener.advance(std::min(seconds, LONGEST_TWEEN_STEP_SECONDS));
    for (Tree* tree : {&_gpuTree, &_vectorTree}) {
        destroyRemoved();
        if (tree->running())
            tree->frame.emit(seconds);
    }
    if (needsRender())
        _input->refreshHover();
}

bool Stage::needsRender() const {
    return _renderRequested || _gpuTree.changed() || _vectorTree.changed();
}

void Stage::render() {
    _renderRequested = false;
    // A dialog animates over a frozen battle, which can be kept as one picture meanwhile.
    _gpuTree.setScrollRect(Rect{0, 0, _size.x, _size.y});
    _gpuTree.setCacheAsBitmap(!_gpuTree.running(), {.opaque = _color == BLACK});
    _renderStats = _renderer->render({_windowSize, viewport(), pixelScale(), _color}, {&_gpuTree, &_vectorTree});
}

platform::Bitmap Stage::capture() {
    // Whatever was being scaled takes a few drawings to get sharp, and a large picture a band in each of many more.
    constexpr int MOST_DRAWINGS = 64;
    render();
    for (int drawings = 1; drawings < MOST_DRAWINGS && needsRender(); ++drawings)
        render();
    return Gpu::readWindow(_windowSize);
}

platform::Bitmap Stage::captureAlone(DisplayObject& object, Rgb background) {
    // A picture that is still being made comes out sharp only after a few drawings.
    constexpr int DRAWINGS = 4;
    Matrix toStage;
    for (const Container* ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
        toStage = toStage.then(ancestor->transform());
    for (int drawing = 0; drawing < DRAWINGS; ++drawing)
        _renderer->renderAlone({_windowSize, viewport(), pixelScale(), background}, object, toStage);
    _renderRequested = true;
    return Gpu::readWindow(_windowSize);
}

void Stage::clear() {
    _vectorTree.removeChildren();
    _gpuTree.removeChildren();
    destroyRemoved();
}

void Stage::destroyLater(std::unique_ptr<DisplayObject> object) {
    _removed.push_back(std::move(object));
}

void Stage::destroyRemoved() {
    // One by one: a destructor may remove further objects.
    while (!_removed.empty()) {
        const auto object = std::move(_removed.back());
        _removed.pop_back();
    }
}

} // namespace display
