#pragma once

namespace display {

/// Chooses the scale at which to rasterise something whose scale on the screen may be animated. Rasterising anew for
/// every frame of a zoom would be slow and would shimmer, so the old pixels are stretched until the scale comes to rest
/// or strays too far.
class SettlingScale {
public:
    /// Call once for each drawing. `tolerance` is the factor by which old pixels may be stretched.
    double follow(double screenScale, double tolerance);
    /// While false, further drawings are needed to get sharp.
    [[nodiscard]] bool settled() const { return _raster == _screen; }

private:
    double _raster = 0;
    double _screen = 0;
    int _steadyFrames = 0;
};

} // namespace display
