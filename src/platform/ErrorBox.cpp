#include "platform/ErrorBox.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace platform::errorbox {
namespace {

Handler& replaced() {
    static Handler handler;
    return handler;
}

/// SDL looks for a display itself, but without one it may still start a helper program to show the box.
bool hasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value != '\0')
            return true;
    return false;
}

} // namespace

void show(std::string_view title, std::string_view message) {
    if (replaced()) {
        replaced()(title, message);
        return;
    }
    if (!hasDisplay())
        return;
    // A failure to show it is no news to anybody: the caller has written the message already.
    (void)SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), std::string(message).c_str(),
                                   nullptr);
}

Handler replace(Handler handler) {
    return std::exchange(replaced(), std::move(handler));
}

} // namespace platform::errorbox
