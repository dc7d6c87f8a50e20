#pragma once

#include "base/Service.h"
#include "platform/Clock.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

struct ScheduledCall;

/// Keeps a scheduled call alive: dropping or overwriting the timer cancels it.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    void cancel() { _call.reset(); }
    /// False once it was cancelled, or a one-shot call was made.
    [[nodiscard]] bool pending() const;

private:
    friend class Scheduler;

    std::shared_ptr<ScheduledCall> _call;
};

/// The application's time and its timers, which run between frames whether or not a display tree is stopped.
class Scheduler : public base::Service<Scheduler> {
public:
    explicit Scheduler(const Clock& clock) : _clock(clock) {}

    /// Seconds since the program started.
    [[nodiscard]] double now() const { return _clock.now(); }

    /// A delay of 0 means the next tick.
    Timer after(double seconds, std::function<void()> callback);
    /// Calls at most once in a tick; calls missed during a stall are not made up.
    Timer every(double seconds, std::function<void()> callback);

    /// Makes the calls that are due, the earliest first.
    void runDue();

private:
    Timer schedule(double seconds, bool repeats, std::function<void()> callback);

    const Clock& _clock;
    std::vector<std::weak_ptr<ScheduledCall>> _calls;
};

} // namespace platform
