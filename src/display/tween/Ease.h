#pragma once

namespace display {

enum class Ease { Linear, OutExpo, InCubic, OutCubic, InOutSine, OutBack, InOutBack };

/// Maps the share of time that has passed to the share of the way, both 0 at the start and 1 at the end.
[[nodiscard]] double eased(Ease ease, double time);

} // namespace display
