/*
 * Holds only weak references to the scheduled calls, so dropping a timer cancels its call without
 * telling the scheduler. `runDue` first sweeps out cancelled and finished entries, then collects
 * what is due, and only then runs callbacks, which may themselves add or cancel timers.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

/// A sum of sixtieths may fall a hair short of the round delay that it stands for.
constexpr double TOLERANCE_SECONDS = 1e-9;

} // namespace

struct ScheduledCall {
    double due;
    std::optional<double> period;
    /// Shared, so that it survives a callback that cancels its own timer.
    std::shared_ptr<std::function<void()>> callback;
};

bool Timer::pending() const {
    return _call && _call->callback;
}

Timer Scheduler::after(double seconds, std::function<void()> callback) {
    return schedule(seconds, false, std::move(callback));
}

Timer Scheduler::every(double seconds, std::function<void()> callback) {
    return schedule(seconds, true, std::move(callback));
}

Timer Scheduler::schedule(double seconds, bool repeats, std::function<void()> callback) {
    Timer timer;
    timer._call =
        std::make_shared<ScheduledCall>(ScheduledCall{now() + seconds, repeats ? std::optional(seconds) : std::nullopt,
                                                      std::make_shared<std::function<void()>>(std::move(callback))});
    _calls.push_back(timer._call);
    return timer;
}

void Scheduler::runDue() {
    std::erase_if(_calls, [](const auto& entry) { return entry.expired() || !entry.lock()->callback; });

    const double time = now();
    // A list of its own, because callbacks may add to `_calls`; what they add waits for the next
    // round.
    std::vector<std::weak_ptr<ScheduledCall>> due;
    std::ranges::copy_if(_calls, std::back_inserter(due),
                         [&](const auto& entry) { return entry.lock()->due <= time + TOLERANCE_SECONDS; });
    std::ranges::stable_sort(due, {}, [](const auto& entry) { return entry.lock()->due; });

    for (const auto& entry : due) {
        auto call = entry.lock();
        // An earlier callback of this round may have cancelled this one.
        if (!call)
            continue;
        const auto callback = call->callback;
        if (!call->period)
            call->callback.reset();
        else if (call->due += *call->period; call->due <= time)
            call->due = time + *call->period;
        call.reset();
        (*callback)();
    }
}

} // namespace platform
