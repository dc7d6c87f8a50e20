#include "game/input/MenuLayer.h"

#include "display/Stage.h"
#include "display/scene/Shape.h"
#include "game/HudLayout.h"
#include "platform/Scheduler.h"

namespace game {
namespace {

using display::Point;
using display::Pointer;
using display::PointerEvent;

/// The share of a glide's speed that is lost in a frame.
constexpr double FRICTION = 0.15;
constexpr double MIN_GLIDE_SPEED = 1;
/// Moves that arrive within one frame carry the same time.
constexpr double MIN_SAMPLE_SECONDS = 1.0 / display::Stage::FRAME_RATE;
/// A hand that has rested this long before it lifts does not fling.
constexpr double REST_SECONDS = 0.15;
/// A pinch reports only its steps, so it counts as held for a moment after each.
constexpr double PINCH_HOLD_SECONDS = 0.25;

double now() {
    return platform::Scheduler::getInstance().now();
}

} // namespace

MenuLayer::MenuLayer(Semaphore& semaphore, const display::DisplayObject& map) : _semaphore(semaphore), _map(map) {
    setName("menuLayer");
    // An unseen sheet over the whole visible area, so that every press anywhere on it reaches the layer.
    auto& sheet = add<display::Shape>(screenRect(), display::Color{display::WHITE, 0});
    sheet.setName("sheet");
    sheet.setHitArea(screenRect());
    on(Pointer::Down, [this](const PointerEvent& event) { press(event.position); });
    on(Pointer::Drag, [this](const PointerEvent& event) { move(event.position); });
    on(Pointer::Release, [this] { release(); });
    on(Pointer::Zoom, [this](const PointerEvent& event) { zoom(event); });
    everyFrame([this](double seconds) { glide(seconds); });
    listen(removedFromStage(), [this] { _rootListeners.clear(); });
}

void MenuLayer::onAddedToStage() {
    _rootListeners += tree()->connect(Pointer::Down, [this] { _screenPressed = true; }, {.capture = true});
    _rootListeners += tree()->connect(Pointer::Release, [this] { _screenPressed = false; }, {.capture = true});
}

bool MenuLayer::isTouched() const {
    return _screenPressed || now() < _pinchEndsAt;
}

void MenuLayer::cancelDrag() {
    _pressed = false;
    _velocity = {};
    _semaphore.stopDrag();
    _semaphore.afterDrag = false;
}

void MenuLayer::press(Point position) {
    _semaphore.afterDrag = false;
    if (_map.scaleX() != 1)
        _semaphore.startDrag();
    _pressed = true;
    _samples.fill({position, now()});
}

void MenuLayer::move(Point position) {
    _semaphore.drag();
    if (!_pressed || !_semaphore.isDraging() || _semaphore.towerOpened)
        return;
    _semaphore.towerOpening = false;
    grabbed.emit();
    mouseDrag.emit(position - _samples.back().position);
    measureVelocity({position, now()});
}

void MenuLayer::release() {
    _pressed = false;
    if (_semaphore.isDraging())
        _semaphore.afterDrag = true;
    if (now() - _samples.back().time > REST_SECONDS)
        _velocity = {};
    _semaphore.stopDrag();
}

void MenuLayer::zoom(const PointerEvent& event) {
    cancelDrag();
    _pinchEndsAt = now() + PINCH_HOLD_SECONDS;
    grabbed.emit();
    zoomed.emit(event.zoom);
}

void MenuLayer::measureVelocity(const Sample& sample) {
    const Sample& oldest = _samples.front();
    _velocity = (sample.position - oldest.position) * (1 / std::max(sample.time - oldest.time, MIN_SAMPLE_SECONDS));
    std::shift_left(_samples.begin(), _samples.end(), 1);
    _samples.back() = sample;
}

void MenuLayer::glide(double seconds) {
    if (_pressed || std::abs(_velocity.x) <= MIN_GLIDE_SPEED || std::abs(_velocity.y) <= MIN_GLIDE_SPEED)
        return;
    mouseDrag.emit(_velocity * seconds);
    _velocity = _velocity * (1 - FRICTION);
}

} // namespace game
