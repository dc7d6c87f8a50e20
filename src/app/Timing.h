#pragma once

#include "base/Math.h"
#include "platform/Scheduler.h"

#include <cstdint>

namespace app {

/// For usage reports. `start` is in seconds of the application's clock, which begins at 0.
[[nodiscard]] inline std::uint32_t millisecondsSince(double start = 0) {
    return static_cast<std::uint32_t>(base::toInt((platform::Scheduler::getInstance().now() - start) * 1000));
}

} // namespace app
