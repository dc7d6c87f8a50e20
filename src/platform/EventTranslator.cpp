/*
 * Maps an SDL event to at most one input event, with positions brought into drawable pixels. Mouse
 * and wheel positions are in window units and pass through `mouseAt`, while finger positions are
 * fractions of the window and are multiplied by the drawable size. Only finger events depend on
 * earlier ones, through the touch tracker, so they must be passed in the order in which SDL
 * delivers them.
 */
#include "platform/EventTranslator.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Notches compound: two up give 1.1 * 1.1 = 1.21, and one down gives 1 / 1.1, which undoes one up.
constexpr double ZOOM_PER_WHEEL_NOTCH = 1.1;

/// Keys go by their place on the keyboard, so that the digits work in every layout.
std::optional<InputEvent> fromKey(const SDL_KeyboardEvent& key) {
    // A key held down sends further key-down events, and only the first press counts.
    if (key.repeat != 0)
        return std::nullopt;
    switch (key.keysym.scancode) {
    case SDL_SCANCODE_SPACE: return KeyInput{Key::Space};
    case SDL_SCANCODE_ESCAPE: return KeyInput{Key::Escape};
    case SDL_SCANCODE_RETURN: return KeyInput{Key::Enter};
    case SDL_SCANCODE_LEFT: return KeyInput{Key::Left};
    case SDL_SCANCODE_RIGHT: return KeyInput{Key::Right};
    case SDL_SCANCODE_UP: return KeyInput{Key::Up};
    case SDL_SCANCODE_DOWN: return KeyInput{Key::Down};
    case SDL_SCANCODE_1:
    case SDL_SCANCODE_KP_1: return KeyInput{Key::Digit1};
    case SDL_SCANCODE_2:
    case SDL_SCANCODE_KP_2: return KeyInput{Key::Digit2};
    case SDL_SCANCODE_3:
    case SDL_SCANCODE_KP_3: return KeyInput{Key::Digit3};
    default: return std::nullopt;
    }
}

} // namespace

std::optional<InputEvent> EventTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return mouseAt(PointerAction::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return fromButton(event.button);
    case SDL_MOUSEWHEEL: return fromWheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return fromFinger(event.tfinger);
    case SDL_KEYDOWN: return fromKey(event.key);
    case SDL_WINDOWEVENT: return fromWindow(event.window);
    case SDL_RENDER_DEVICE_RESET: return WindowNotice::ContextLost;
    case SDL_APP_TERMINATING:
    case SDL_QUIT: return WindowNotice::Quit;
    default: return std::nullopt;
    }
}

WindowResize EventTranslator::pixelSize() const {
    WindowResize size;
    SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    return size;
}

PointerInput EventTranslator::mouseAt(PointerAction action, int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    // A window 800 units wide with 1600 drawable pixels has a density of 2, so a mouse at x = 100
    // is at pixel 200. The ratio of the widths serves both axes, and `max` keeps a width of 0 from
    // dividing.
    const double density = static_cast<double>(pixelSize().width) / std::max(width, 1);
    return {action, x * density, y * density};
}

std::optional<InputEvent> EventTranslator::fromButton(const SDL_MouseButtonEvent& button) const {
    if (button.button != SDL_BUTTON_LEFT)
        return std::nullopt;
    return mouseAt(button.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up, button.x, button.y);
}

std::optional<InputEvent> EventTranslator::fromWheel(const SDL_MouseWheelEvent& wheel) const {
    // A purely sideways scroll would give a factor of 1, which zooms nothing.
    if (wheel.preciseY == 0)
        return std::nullopt;
    int x = 0;
    int y = 0;
    // The zoom is centred on the mouse, whose position SDL gives in window units, so it takes the
    // same conversion as a move.
    SDL_GetMouseState(&x, &y);
    const PointerInput mouse = mouseAt(PointerAction::Move, x, y);
    return ZoomInput{std::pow(ZOOM_PER_WHEEL_NOTCH, wheel.preciseY), mouse.x, mouse.y};
}

std::optional<InputEvent> EventTranslator::fromFinger(const SDL_TouchFingerEvent& touch) {
    // A touchpad reports fingers too, but they are not on the screen: it drives the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return std::nullopt;
    const auto [width, height] = pixelSize();
    // A touch at x = 0.25 on a drawable 1200 pixels wide is at 300.
    const TouchTracker::Finger finger{touch.fingerId, double{touch.x} * width, double{touch.y} * height};
    if (touch.type == SDL_FINGERDOWN)
        return _touches.press(finger);
    return touch.type == SDL_FINGERUP ? _touches.lift(finger) : _touches.move(finger);
}

std::optional<InputEvent> EventTranslator::fromWindow(const SDL_WindowEvent& change) const {
    switch (change.event) {
    // The event itself carries window units, so the size is asked for again in pixels.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return pixelSize();
    case SDL_WINDOWEVENT_EXPOSED: return WindowNotice::Exposed;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowNotice::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowNotice::FocusLost;
    case SDL_WINDOWEVENT_LEAVE: return PointerInput{PointerAction::Leave};
    default: return std::nullopt;
    }
}

} // namespace platform
