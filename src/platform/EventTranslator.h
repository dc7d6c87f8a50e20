#pragma once

#include "platform/TouchTracker.h"

#include <SDL.h>

namespace platform {

/// Turns SDL's events for one window into ours, in pixels.
class EventTranslator {
public:
    explicit EventTranslator(SDL_Window& window) : _window(&window) {}

    /// Nothing for an event that the game has no use for.
    [[nodiscard]] std::optional<InputEvent> translate(const SDL_Event& event);

private:
    [[nodiscard]] WindowResize pixelSize() const;
    /// SDL reports the mouse in window units, which a dense screen makes larger than pixels.
    [[nodiscard]] PointerInput mouseAt(PointerAction action, int x, int y) const;
    [[nodiscard]] std::optional<InputEvent> fromButton(const SDL_MouseButtonEvent& button) const;
    [[nodiscard]] std::optional<InputEvent> fromWheel(const SDL_MouseWheelEvent& wheel) const;
    [[nodiscard]] std::optional<InputEvent> fromFinger(const SDL_TouchFingerEvent& touch);
    [[nodiscard]] std::optional<InputEvent> fromWindow(const SDL_WindowEvent& change) const;

    SDL_Window* _window;
    TouchTracker _touches;
};

} // namespace platform
