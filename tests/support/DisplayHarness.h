#pragma once

#include "base/Error.h"
#include "display/Runtime.h"

#include <filesystem>

namespace support {

struct HarnessOptions {
    int pixelWidth = 1280;
    int pixelHeight = 800;
    /// The stage's size in units, until an application sets its own.
    display::Point stageSize{800, 500};
    /// With `Loopback`, sound is mixed as time passes, so that sounds end and can be listened to.
    platform::AudioOutput audio = platform::AudioOutput::None;
    /// Presses are made with a finger rather than with the mouse.
    bool touch = false;
};

/// Closing the last window unloads Mesa, whose run-long tables the leak checker would then report as lost. Call it
/// while a window is open.
void keepDriverLoaded();

/// The real main loop, off screen and on a virtual clock. Input takes the same way as a player's, so a click on
/// something covered or hidden does not reach it. Stepping draws nothing, which makes long plays fast.
class DisplayHarness {
public:
    explicit DisplayHarness(const HarnessOptions& options = {});

    [[nodiscard]] display::Runtime& runtime() { return _runtime; }
    [[nodiscard]] display::Stage& stage() { return _runtime.stage(); }
    [[nodiscard]] display::Tree& vectorTree() { return stage().vectorTree(); }
    [[nodiscard]] display::Tree& gpuTree() { return stage().gpuTree(); }
    [[nodiscard]] platform::VirtualClock& clock() { return _clock; }

    /// Ticks of a sixtieth of a second.
    void step(int frames = 1);
    void advance(double seconds);
    /// Steps until the condition holds. False when the time ran out first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// In the vector tree or else the GPU tree, one that is visible if there is any. Null when there is none.
    template <class T = display::DisplayObject>
    [[nodiscard]] T* find(std::string_view name) {
        return dynamic_cast<T*>(
            findIf([&](display::DisplayObject& object) { return object.name() == name && display::isA<T>(object); }));
    }
    /// The same, but throws when there is none.
    template <class T = display::DisplayObject>
    [[nodiscard]] T& get(std::string_view name) {
        if (T* found = find<T>(name))
            return *found;
        throw base::Error("Nothing named \"{}\" is on the stage", name);
    }
    /// Everything of a type, in drawing order.
    template <class T>
    [[nodiscard]] std::vector<T*> findAll() {
        auto found = gpuTree().findAll<T>();
        std::ranges::copy(vectorTree().findAll<T>(), std::back_inserter(found));
        return found;
    }
    /// True when the object is on the stage and neither it nor an ancestor is hidden or fully transparent.
    [[nodiscard]] static bool isShown(const display::DisplayObject& object);

    // Positions are in stage units. Each action is followed by one tick.

    void moveTo(display::Point position);
    void press(display::Point position);
    void release(display::Point position);
    void click(display::Point position);
    /// In the middle of the object, or as near to it as the object can be hit.
    void click(display::DisplayObject& object);
    void click(std::string_view name) { click(get(name)); }
    void drag(display::Point from, display::Point to, int frames = 10);
    void zoom(display::Point position, double factor);
    void pressKey(platform::Key key);
    /// Any other event: a change of focus, a resize, a lost context, the wish to quit.
    void send(const platform::InputEvent& event);

    [[nodiscard]] platform::Bitmap screenshot() { return stage().capture(); }
    void saveScreenshot(const std::filesystem::path& path);
    /// The colour that the window shows at a position of the stage.
    [[nodiscard]] display::Rgb colorAt(display::Point position);
    /// Lets time pass and gives what the loopback device mixed: left and right samples in turn.
    [[nodiscard]] std::vector<float> recordSound(double seconds);

private:
    /// Gives the sound of that tick.
    std::vector<float> tick();
    [[nodiscard]] display::DisplayObject* findIf(const std::function<bool(display::DisplayObject&)>& matches);
    void point(platform::PointerAction action, display::Point position);

    bool _touch;
    platform::VirtualClock _clock;
    display::Runtime _runtime;
};

} // namespace support
