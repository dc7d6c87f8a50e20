#pragma once

#include <variant>

namespace platform {

enum class Key { Space, Escape, Enter, Left, Right, Up, Down, Digit1, Digit2, Digit3 };

enum class PointerAction {
    Down,
    Move,
    Up,
    /// The mouse left the window.
    Leave,
    /// The press ends without a click: it became a pinch, or the window lost the focus.
    Cancel,
};

/// The mouse with its main button, or the first finger. Positions are pixels of the window.
struct PointerInput {
    PointerAction action = PointerAction::Move;
    double x = 0;
    double y = 0;
    bool touch = false;
};

/// One step of a pinch or of the mouse wheel, around a position in pixels.
struct ZoomInput {
    double factor = 1;
    double x = 0;
    double y = 0;
};

struct KeyInput {
    Key key = Key::Space;
};

/// The new size in pixels.
struct WindowResize {
    int width = 0;
    int height = 0;
};

enum class WindowNotice { FocusGained, FocusLost, Exposed, ContextLost, Quit };

using InputEvent = std::variant<PointerInput, ZoomInput, KeyInput, WindowResize, WindowNotice>;

} // namespace platform
