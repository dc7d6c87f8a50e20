/*
 * Opens a window with an OpenGL ES 3 context on it and keeps both, with SDL's video system and the
 * event translator, in one private struct. `pollEvent` draws from SDL's queue through the
 * translator, and drawing ends in `swapBuffers`. A lost context can be replaced while the window
 * stays open, and the context's id, shared by the whole process, then changes.
 */
#include "platform/Window.h"

#include "base/Error.h"
#include "platform/Bitmap.h"
#include "platform/EventTranslator.h"
#include "platform/SdlHandles.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr std::string_view OFFSCREEN_DRIVER = "offscreen";
constexpr double USUAL_DPI = 96;
constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 200;
/// Left free on a small screen for the window's title bar.
constexpr int TITLE_BAR_HEIGHT = 40;

struct Profile {
    std::string_view name;
    int textureSize;
    int renderTargets;
};

constexpr std::array PROFILES{
    Profile{"baselineExtended", 4096, 1},
    Profile{"standard", 2048, 4},
    Profile{"baseline", 2048, 1},
    Profile{"baselineConstrained", 1024, 1},
};

/// SDL's video system, started for as long as this lives.
class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        // Override priority makes this choice win over the environment. It also leaves the hint
        // set, which the check for a missing display below relies on.
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER.data(), SDL_HINT_OVERRIDE);
        // Touches are translated from finger events, and mouse events made from them too would
        // report each press twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // SDL turns the screen saver off by default; here that is left to `setKeepAwake`.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw base::Error("Cannot use the display: {}", SDL_GetError());
        // Without a display SDL falls back on drawing into memory, and the player would wait for a window for ever.
        if (SDL_GetCurrentVideoDriver() == OFFSCREEN_DRIVER && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // The destructor does not run when the constructor throws, so SDL is shut down by
            // hand.
            SDL_Quit();
            throw base::Error("Cannot open a window: there is no display");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

/// The current OpenGL ES context of a window.
class GlContext {
public:
    explicit GlContext(SDL_Window& window) : _context(SDL_GL_CreateContext(&window)) {
        if (!_context)
            throw base::Error("Cannot use OpenGL ES 3: {}", SDL_GetError());
        // Adaptive sync does not halve the rate after a late frame. The main loop caps the rate even without any sync.
        if (SDL_GL_SetSwapInterval(-1) != 0)
            SDL_GL_SetSwapInterval(1);
        // Ids count up from 1, which leaves 0 for the time without a context.
        _currentId = ++_lastId;
    }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext() {
        _currentId = 0;
        SDL_GL_DeleteContext(_context);
    }

    [[nodiscard]] static unsigned currentId() { return _currentId; }

private:
    static inline unsigned _lastId = 0;
    static inline unsigned _currentId = 0;

    SDL_GLContext _context;
};

SDL_Point startingSize(const WindowOptions& options) {
    SDL_Rect screen{};
    if (options.offscreen)
        return {options.width, options.height};
    if (options.fullscreen && SDL_GetDisplayBounds(0, &screen) == 0)
        return {screen.w, screen.h};
    if (!options.fitToScreen || SDL_GetDisplayUsableBounds(0, &screen) != 0 ||
        (options.width <= screen.w && options.height <= screen.h))
        return {options.width, options.height};
    // The smaller ratio keeps the proportions and fits both sides: 1600 x 1200 on a usable area of
    // 1280 x 940 gives min(0.8, 900 / 1200) = 0.75, so the window opens at 1200 x 900.
    const double share = std::min(static_cast<double>(screen.w) / options.width,
                                  static_cast<double>(screen.h - TITLE_BAR_HEIGHT) / options.height);
    return {static_cast<int>(options.width * share), static_cast<int>(options.height * share)};
}

SdlHandle<SDL_Window> openWindow(const WindowOptions& options) {
    constexpr int CHANNEL_BITS = 8;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, CHANNEL_BITS);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const SDL_Point size = startingSize(options);
    SdlHandle<SDL_Window> window(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!window)
        throw base::Error("Cannot open a window: {}", SDL_GetError());
    // The minimum must not exceed the starting size, or it would enlarge a window that was asked
    // to be smaller: a width of 300 gets a minimum of 300, not 320.
    SDL_SetWindowMinimumSize(window.get(), std::min(MIN_WIDTH, size.x), std::min(MIN_HEIGHT, size.y));
    // The game has no text entry, and an input method would swallow its keys.
    SDL_StopTextInput();
    return window;
}

// Needs a current context. When the query yields nothing the limit stays 0, which is too low for
// every profile.
int glLimit(GLenum name) {
    GLint limit = 0;
    glGetIntegerv(name, &limit);
    return limit;
}

} // namespace

struct Window::Native {
    explicit Native(const WindowOptions& options)
        : video(options.offscreen), window(openWindow(options)), context(std::in_place, *window), events(*window),
          hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

    // The order matters: members are built from the top down and destroyed from the bottom up, so
    // the context goes before its window and SDL shuts down last.
    VideoSystem video;
    SdlHandle<SDL_Window> window;
    std::optional<GlContext> context;
    EventTranslator events;
    SdlHandle<SDL_Cursor> hand;
};

Window::Window(const WindowOptions& options) : _native(std::make_unique<Native>(options)) {}

// Defined here because destroying `_native` needs the complete `Native`.
Window::~Window() = default;

int Window::pixelWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(_native->window.get(), &width, nullptr);
    return width;
}

int Window::pixelHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(_native->window.get(), nullptr, &height);
    return height;
}

double Window::dpi() const {
    float diagonal = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_native->window.get()), &diagonal, nullptr, nullptr);
    // A display that does not tell its density leaves `diagonal` at 0.
    return diagonal > 0 ? diagonal : USUAL_DPI;
}

std::string Window::systemLanguage() {
    const SdlHandle<SDL_Locale> locales(SDL_GetPreferredLocales());
    // Both the list and its first entry's language may be null, and either gives an empty string.
    return locales && locales->language ? locales->language : "";
}

bool Window::supportsProfile(std::string_view profile) const {
    const auto found = std::ranges::find(PROFILES, profile, &Profile::name);
    // An unknown name counts as unsupported. A known one must meet both limits: `standard` needs
    // textures of 2048 and 4 draw buffers.
    return found != PROFILES.end() && glLimit(GL_MAX_TEXTURE_SIZE) >= found->textureSize &&
           glLimit(GL_MAX_DRAW_BUFFERS) >= found->renderTargets;
}

void Window::setKeepAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Window::keepsAwake() const {
    return SDL_IsScreenSaverEnabled() == SDL_FALSE;
}

void Window::setHandCursor(bool hand) {
    SDL_Cursor* wanted = hand ? _native->hand.get() : SDL_GetDefaultCursor();
    // The hand is null where the system has no such cursor, and then the present one stays.
    if (wanted && wanted != SDL_GetCursor())
        SDL_SetCursor(wanted);
}

void Window::setIcon(const Bitmap& icon) {
    // SDL keeps a copy of the icon, so the surface may go at the end of this statement.
    SDL_SetWindowIcon(_native->window.get(), surfaceOver(icon).get());
}

std::optional<InputEvent> Window::pollEvent() {
    // Skips events that translate to nothing, so an empty result means that the queue is empty.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        if (auto translated = _native->events.translate(event))
            return translated;
    return std::nullopt;
}

void Window::swapBuffers() {
    SDL_GL_SwapWindow(_native->window.get());
}

void Window::recreateContext() {
    // `emplace` destroys the old context before it creates the new one. If that throws, there is
    // no context and the id stays 0.
    _native->context.emplace(*_native->window);
}

unsigned Window::contextId() {
    return GlContext::currentId();
}

} // namespace platform
