#pragma once

#include "display/render/RenderTarget.h"
#include "display/render/SettlingScale.h"

namespace display {

/// A picture at a new scale, drawn a band of rows at a time from the top. The old picture is shown until it is done.
struct LayerRedraw {
    RenderTarget picture;
    Matrix toPicture;
    int rowsDone = 0;
};

/// The kept picture of an object that glows, fades as a group or is cached.
struct Layer {
    /// What the picture must hold, in the object's units.
    Rect area;
    /// Set when the object has changed since the picture was drawn.
    bool stale = true;
    /// Set when the object has only drawn more on top since then.
    bool extended = false;
    /// Where it has drawn more, in the object's units.
    Rect added;
    SettlingScale scale;
    /// From the object's units to the picture's pixels.
    Matrix toPicture;
    std::optional<RenderTarget> picture;
    /// Under way while the scale has changed and the picture is too large to be drawn again within one frame.
    std::optional<LayerRedraw> redraw;
};

} // namespace display
