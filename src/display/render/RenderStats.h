#pragma once

namespace display {

/// What drawing one frame took.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Glows, faded groups and cached bitmaps that had to be made again.
    int layersRedrawn = 0;
    /// Pixels drawn into those, and into pictures that are drawn again at a new scale.
    int layerPixels = 0;
    /// Real time for walking the trees and filling the batches, before the frame is handed to OpenGL.
    double batchingSeconds = 0;
};

} // namespace display
