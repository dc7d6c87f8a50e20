#pragma once

#include "display/render/RenderTarget.h"
#include "display/render/SettlingScale.h"

namespace display {

/// The kept picture of an object that glows, fades as a group or is cached.
struct Layer {
    /// What the picture must hold, in the object's units.
    Rect area;
    /// Set when the object has changed since the picture was drawn.
    bool stale = true;
    /// Set when the object has only drawn more on top since then.
    bool extended = false;
    SettlingScale scale;
    /// From the object's units to the picture's pixels.
    Matrix toPicture;
    std::optional<RenderTarget> picture;
};

} // namespace display
