#pragma once

#include "display/Color.h"

namespace display {

/// A halo around everything that an object draws. An alpha of 0 shows nothing and costs nothing.
struct Glow {
    Rgb color = WHITE;
    double alpha = 1;
    /// The width of the blur, in the object's units.
    double blur = 6;
    /// Multiplies the blurred silhouette: high values give a hard outline.
    double strength = 2;
    /// How many times the blur is applied.
    int quality = 1;

    friend bool operator==(const Glow&, const Glow&) = default;
};

constexpr Glow NO_GLOW{.alpha = 0, .blur = 0};

enum class BlendMode { Normal, Add };

struct CacheOptions {
    /// Promises that the content covers its whole bounds, so that the copy is drawn without blending.
    bool opaque = false;
    /// Pixels of the copy per unit. With 0 it follows the screen, and is redrawn when a change of scale has settled.
    double resolution = 0;

    friend bool operator==(const CacheOptions&, const CacheOptions&) = default;
};

} // namespace display
