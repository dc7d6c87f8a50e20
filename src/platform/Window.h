#pragma once

#include "base/Service.h"
#include "platform/InputEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Bitmap;

struct WindowOptions {
    std::string title{};
    int width = 1280;
    int height = 800;
    /// Makes the window smaller, in proportion, when the screen has no room for it.
    bool fitToScreen = true;
    bool fullscreen = false;
    /// Draws into memory, and needs no display.
    bool offscreen = false;
};

/// The one window, with its OpenGL ES 3 context, and what else the device offers through it.
class Window : public base::Service<Window> {
public:
    /// Throws `base::Error` when the window or its context cannot be made.
    explicit Window(const WindowOptions& options);
    ~Window();

    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    /// Pixels per inch, or a desktop's usual 96 when the screen does not tell.
    [[nodiscard]] double dpi() const;
    /// The user's language as a lower-case ISO 639 code, such as "en"; empty when unknown.
    [[nodiscard]] static std::string systemLanguage();

    /// Whether the GPU has what a profile stands for: "baselineExtended" (4096-pixel textures), "standard" (2048 and
    /// several render targets), "baseline" (2048) or "baselineConstrained" (1024). False for any other name.
    [[nodiscard]] bool supportsProfile(std::string_view profile) const;

    void setKeepAwake(bool awake);
    [[nodiscard]] bool keepsAwake() const;
    void setHandCursor(bool hand);
    void setIcon(const Bitmap& icon);

    /// The next event, if any waits. SIGTERM and SIGINT arrive as `WindowNotice::Quit`.
    [[nodiscard]] std::optional<InputEvent> pollEvent();
    void swapBuffers();

    /// Replaces a lost context with a fresh one, in which no GL object of the old one exists.
    void recreateContext();
    /// Tells the contexts of a process apart, so that a GL object knows when its own is gone. 0 while there is none.
    [[nodiscard]] static unsigned contextId();

private:
    struct Native;

    std::unique_ptr<Native> _native;
};

} // namespace platform
