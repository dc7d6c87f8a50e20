#pragma once

#include "platform/InputEvent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

/// Turns fingers into one pointer and a pinch. The first finger is the pointer. Once a second joins it, moves only
/// zoom, and the press lasts until the last finger is lifted and then ends without a click.
class TouchTracker {
public:
    struct Finger {
        std::int64_t id = 0;
        double x = 0;
        double y = 0;
    };

    [[nodiscard]] std::optional<InputEvent> press(const Finger& finger);
    [[nodiscard]] std::optional<InputEvent> move(const Finger& finger);
    [[nodiscard]] std::optional<InputEvent> lift(const Finger& finger);

private:
    /// The distance between the first two fingers; 0 with fewer.
    [[nodiscard]] double span() const;

    std::vector<Finger> _fingers;
    bool _pinched = false;
};

} // namespace platform
