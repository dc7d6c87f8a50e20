#pragma once

#include "display/Stage.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/Window.h"
#include "platform/audio/AudioDevice.h"

#include <exception>

namespace display {

struct RuntimeOptions {
    platform::WindowOptions window{};
    platform::AudioOutput audio = platform::AudioOutput::Speakers;
};

/// The main loop, and the owner of what it turns: window, timers, sound device and stage. An application is built on
/// a runtime and destroyed before it. The program calls `run`; a test calls `tick` on a virtual clock.
class Runtime {
public:
    /// Throws `base::Error` when no window with an OpenGL ES 3 context can be opened.
    Runtime(const RuntimeOptions& options, platform::Clock& clock);

    [[nodiscard]] platform::Window& window() { return _window; }
    [[nodiscard]] platform::Scheduler& scheduler() { return _scheduler; }
    [[nodiscard]] platform::AudioDevice& audio() { return _audio; }
    [[nodiscard]] Stage& stage() { return _stage; }

    /// Ticks 60 times a second, or as soon as a tick has been drawn when the stage hurries, drawing when something
    /// changed and sleeping in between, until `quit`.
    void run();
    void quit() { _quitting = true; }

    /// One turn without drawing: the window's input, `betweenFrames`, sound, timers, tweens and frames.
    void tick();
    /// Draws and shows a frame if anything changed. True when it did.
    bool present();
    /// Handles an event as if the window had reported it.
    void dispatch(const platform::InputEvent& event);

    /// Sent once in each tick, before timers and frames: the moment to deliver the results of workers.
    base::Signal<> betweenFrames;
    /// The window was closed or the process was asked to end. The loop ends after the listeners have run.
    base::Signal<> quitRequested;
    base::Signal<bool> focusChanged;
    /// An exception escaped from a listener, timer or tween. The loop goes on, provided that somebody listens.
    base::Signal<const std::exception&> uncaughtException;

private:
    template <class Step>
    void guarded(Step step);
    void handle(const platform::WindowNotice& notice);

    platform::Clock& _clock;
    platform::Window _window;
    platform::Scheduler _scheduler;
    platform::AudioDevice _audio;
    Stage _stage;
    double _lastTick;
    bool _focused = true;
    bool _quitting = false;
};

} // namespace display
