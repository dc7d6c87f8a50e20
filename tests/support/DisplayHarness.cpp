/*
 * Runs the real main loop off screen, one sixtieth of a second at a time, and turns positions on
 * the stage into input events. Each input goes through send, which dispatches it and then ticks
 * once, so its effects are in place when the call returns. Waiting, stepping and recording all go
 * through the same tick, which keeps clock, sound and stage together.
 */
#include "support/DisplayHarness.h"

#include "base/Files.h"

#include <dlfcn.h>

namespace support {

using display::DisplayObject;
using display::Point;
using display::Stage;
using platform::PointerAction;

namespace {

// Rounds to the nearest frame: at 60 frames a second, 0.01 seconds is 0.6 frames and gives 1,
// while 0.005 gives 0.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * Stage::FRAME_RATE));
}

// Tries 25 points, the middle first, because an object may have gaps where it cannot be hit. In a
// box 100 wide and 40 high at the origin these are (50, 20), (30, 20), (70, 20) and so on. If none
// hits, the centre is used, and the click may reach something else.
Point aimAt(DisplayObject& object) {
    const display::Rect box = object.localBounds();
    for (const double down : {0.5, 0.3, 0.7, 0.1, 0.9}) {
        for (const double across : {0.5, 0.3, 0.7, 0.1, 0.9}) {
            const Point local{box.x + box.width * across, box.y + box.height * down};
            if (object.hitTest(local))
                return object.localToGlobal(local);
        }
    }
    return object.stageBounds().center();
}

} // namespace

void keepDriverLoaded() {
    // RTLD_NOLOAD loads nothing new and only finds a library already in use, and RTLD_NODELETE
    // keeps it for the rest of the run. A library that is not loaded is passed over.
    for (const char* library : {"libEGL_mesa.so.0", "libgallium_dri.so"})
        dlopen(library, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

DisplayHarness::DisplayHarness(const HarnessOptions& options)
    : _touch(options.touch),
      _runtime({{.width = options.pixelWidth, .height = options.pixelHeight, .offscreen = true}, options.audio},
               _clock) {
    // Here the runtime has opened its window, so the driver is loaded and can be kept.
    keepDriverLoaded();
    stage().setSize(options.stageSize.x, options.stageSize.y);
}

std::vector<float> DisplayHarness::tick() {
    constexpr int SAMPLES_PER_TICK = platform::AudioDevice::SAMPLE_RATE / Stage::FRAME_RATE;
    _clock.advance(1.0 / Stage::FRAME_RATE);
    // Mixed before the runtime ticks, so a sound started by this tick is first heard in the next
    // one.
    auto sound = _runtime.audio().render(SAMPLES_PER_TICK);
    _runtime.tick();
    return sound;
}

void DisplayHarness::step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        tick();
}

void DisplayHarness::advance(double seconds) {
    step(framesIn(seconds));
}

bool DisplayHarness::runUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is checked before the first tick and after the last. A limit of 0 checks once
    // without ticking, and 30 seconds allow 1800 ticks.
    for (int left = framesIn(limitSeconds); !condition(); --left) {
        if (left == 0)
            return false;
        tick();
    }
    return true;
}

bool DisplayHarness::isShown(const DisplayObject& object) {
    return object.onStage() && object.visible() && object.alpha() > 0 &&
           (!object.parent() || isShown(*object.parent()));
}

DisplayObject* DisplayHarness::findIf(const std::function<bool(DisplayObject&)>& matches) {
    // Both trees are searched for a shown match before hidden ones count, so a shown object in the
    // GPU tree wins over a hidden one of the same name in the vector tree.
    for (const bool shownOnly : {true, false})
        for (const display::Tree* tree : {&vectorTree(), &gpuTree()})
            if (auto* found =
                    tree->findIf([&](auto& object) { return matches(object) && (!shownOnly || isShown(object)); }))
                return found;
    return nullptr;
}

void DisplayHarness::send(const platform::InputEvent& event) {
    _runtime.dispatch(event);
    tick();
}

void DisplayHarness::point(PointerAction action, Point position) {
    const Point pixel = stage().toPixels(position);
    send(platform::PointerInput{action, pixel.x, pixel.y, _touch});
}

void DisplayHarness::moveTo(Point position) {
    point(PointerAction::Move, position);
}

void DisplayHarness::press(Point position) {
    point(PointerAction::Down, position);
}

void DisplayHarness::release(Point position) {
    point(PointerAction::Up, position);
}

void DisplayHarness::click(Point position) {
    // A finger does not hover, so a tap has no move before it and takes two ticks, while a mouse
    // click takes three.
    if (!_touch)
        moveTo(position);
    press(position);
    release(position);
}

void DisplayHarness::click(DisplayObject& object) {
    click(aimAt(object));
}

void DisplayHarness::drag(Point from, Point to, int frames) {
    press(from);
    // From 100 to 200 in 10 frames the moves go to 110, 120 and so on up to 200, so the pointer is
    // at the end before it is released. The cast keeps the fraction from being cut to 0.
    for (int frame = 1; frame <= frames; ++frame)
        moveTo(from + (to - from) * (static_cast<double>(frame) / frames));
    release(to);
}

void DisplayHarness::zoom(Point position, double factor) {
    const Point pixel = stage().toPixels(position);
    send(platform::ZoomInput{factor, pixel.x, pixel.y});
}

void DisplayHarness::pressKey(platform::Key key) {
    send(platform::KeyInput{key});
}

void DisplayHarness::saveScreenshot(const std::filesystem::path& path) {
    base::writeFileAtomically(path, screenshot().encodePng());
}

display::Rgb DisplayHarness::colorAt(Point position) {
    const Point pixel = stage().toPixels(position);
    // The mask keeps only the colour bits of the pixel. Every call captures the whole stage, so
    // many calls are slow.
    return screenshot().pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) & display::WHITE;
}

std::vector<float> DisplayHarness::recordSound(double seconds) {
    std::vector<float> recording;
    for (int frame = 0; frame < framesIn(seconds); ++frame)
        std::ranges::copy(tick(), std::back_inserter(recording));
    return recording;
}

} // namespace support
