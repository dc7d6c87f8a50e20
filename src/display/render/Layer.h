#pragma once

#include "display/render/LayerPicture.h"
#include "display/render/SettlingScale.h"

namespace display {

/// A picture at a new scale, drawn some rows at a time from the top. The old picture is shown until it is done.
struct LayerRedraw {
    LayerPicture picture;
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
    std::optional<LayerPicture> picture;
    /// Under way after a change of scale, until it takes the place of the picture.
    std::optional<LayerRedraw> redraw;
};

} // namespace display
