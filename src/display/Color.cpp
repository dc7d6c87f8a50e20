/*
 * Blends two colours channel by channel and packs the result as 0xRRGGBB.
 */
#include "display/Color.h"

#include <algorithm>
#include <cmath>

namespace display {

Color mix(const Color& from, const Color& to, double share) {
    const auto channel = [&](double a, double b) {
        // Black to white at 0.5 gives 127.5, rounded to 0x80. The clamp keeps a channel from
        // spilling into its neighbour.
        return static_cast<Rgb>(std::lround(std::clamp(std::lerp(a, b, share), 0.0, 1.0) * 255));
    };
    return {channel(from.red(), to.red()) << 16 | channel(from.green(), to.green()) << 8 |
                channel(from.blue(), to.blue()),
            std::lerp(from.alpha, to.alpha, share)};
}

} // namespace display
