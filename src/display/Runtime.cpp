/*
 * Runs the main loop: each turn handles the waiting input, then the audio, the scheduled jobs and
 * the stage, and draws if something changed. Work that may throw runs in `guarded`, so a failure
 * costs one step and not the loop, provided that someone listens. Removed objects are destroyed
 * between the steps, not while their own handlers may still be running.
 */
#include "display/Runtime.h"

#include <stdexcept>

namespace display {

using platform::WindowNotice;

Runtime::Runtime(const RuntimeOptions& options, platform::Clock& clock)
    : _clock(clock), _window(options.window), _scheduler(clock), _audio(options.audio),
      _stage(_window.pixelWidth(), _window.pixelHeight()), _lastTick(clock.now()) {}

// With no listener the exception is rethrown and leaves the loop.
template <class Step>
void Runtime::guarded(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        if (!uncaughtException.hasListeners())
            throw;
        uncaughtException.emit(error);
    } catch (...) {
        if (!uncaughtException.hasListeners())
            throw;
        uncaughtException.emit(std::runtime_error("Unknown Error"));
    }
}

void Runtime::run() {
    constexpr double TICK_SECONDS = 1.0 / Stage::FRAME_RATE;
    constexpr double HURRIED_SECONDS = 0.001;
    double nextTick = _clock.now();
    while (!_quitting) {
        tick();
        if (!_quitting)
            guarded([this] { present(); });
        // A slightly late tick is made up by the next; after a stall the schedule starts afresh. A hurried tick only
        // lets the other threads in.
        const double now = _clock.now();
        // With ticks of 0.04 seconds, one due at 10.00 that ends at 10.01 is followed at 10.04. If
        // it ends at 10.50, the next is due at 10.46, so it comes at once and the missed ones are
        // dropped.
        nextTick = _stage.takeHurry() ? now + HURRIED_SECONDS : std::max(nextTick + TICK_SECONDS, now - TICK_SECONDS);
        _clock.sleepUntil(nextTick);
    }
}

void Runtime::tick() {
    // The queue is emptied even after a quit notice; the tick stops only then.
    while (const auto event = _window.pollEvent())
        dispatch(*event);
    if (_quitting)
        return;

    const double now = _clock.now();
    // The stage gets the time that really passed since the last tick, not a fixed step.
    const double seconds = now - std::exchange(_lastTick, now);
    guarded([this] { betweenFrames.emit(); });
    guarded([this] { _audio.update(); });
    guarded([this] { _scheduler.runDue(); });
    // What the jobs removed is gone before the stage advances.
    _stage.destroyRemoved();
    guarded([&] { _stage.advance(seconds); });
    _stage.destroyRemoved();
    _window.setHandCursor(_stage.wantsHandCursor());
}

bool Runtime::present() {
    if (!_stage.needsRender())
        return false;
    _stage.render();
    _window.swapBuffers();
    return true;
}

void Runtime::dispatch(const platform::InputEvent& event) {
    // The last branch takes every other event type, so a new one needs a matching `Stage::handle`
    // to compile.
    const auto route = [this]<class Event>(const Event& input) {
        if constexpr (std::is_same_v<Event, platform::KeyInput>)
            _stage.keyDown.emit(input.key);
        else if constexpr (std::is_same_v<Event, platform::WindowResize>)
            _stage.resizeWindow(input.width, input.height);
        else if constexpr (std::is_same_v<Event, WindowNotice>)
            handle(input);
        else
            _stage.handle(input);
    };
    guarded([&] { std::visit(route, event); });
    _stage.destroyRemoved();
}

void Runtime::handle(const WindowNotice& notice) {
    switch (notice) {
    case WindowNotice::FocusGained:
        // The exchange silences repeated notices: listeners hear only of real changes.
        if (!std::exchange(_focused, true))
            focusChanged.emit(true);
        break;
    case WindowNotice::FocusLost:
        // Sent even if the focus was already lost, since the release of a held pointer may not
        // arrive any more.
        _stage.handle(platform::PointerInput{platform::PointerAction::Cancel});
        if (std::exchange(_focused, false))
            focusChanged.emit(false);
        break;
    case WindowNotice::ContextLost:
        _window.recreateContext();
        _stage.requestRender();
        break;
    case WindowNotice::Exposed: _stage.requestRender(); break;
    case WindowNotice::Quit:
        // The flag is set before the signal, which is emitted once however many notices come.
        if (!std::exchange(_quitting, true))
            quitRequested.emit();
        break;
    }
}

} // namespace display
