#pragma once

#include "display/scene/Container.h"

#include <string_view>

namespace game {

/// A ring of ticks about its origin that fills clockwise from the top.
class Dial : public display::Container {
public:
    struct Look {
        /// A region of the interface atlas.
        std::string_view tick;
        double tickScale;
        double radius;
        double radiansPerTick;
    };

    explicit Dial(const Look& look);

    /// From 0, no tick, to 1, all of them.
    void setProgress(double progress);

private:
    std::size_t _litTicks = 0;
};

} // namespace game
