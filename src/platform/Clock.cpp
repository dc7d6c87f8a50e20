/*
 * Counts seconds on the steady clock from construction, and a sleep until a moment already past
 * returns at once.
 */
#include "platform/Clock.h"

#include <thread>

namespace platform {

using Seconds = std::chrono::duration<double>;

double SystemClock::now() const {
    return Seconds(std::chrono::steady_clock::now() - _start).count();
}

void SystemClock::sleepUntil(double time) {
    std::this_thread::sleep_for(Seconds(time - now()));
}

} // namespace platform
