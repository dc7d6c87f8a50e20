#pragma once

#include "display/render/DrawTypes.h"

#include <span>
#include <vector>

namespace display {

class Gpu;

/// The triangles for one render target, gathered into as few draw calls as their order allows.
///
/// Order matters only where things overlap. A coarse grid remembers the last batch that touched each cell, and a new
/// piece joins the first batch of its material that is not before any of those. Units from several atlases, sorted by
/// depth, so take a few calls rather than one each. All storage is kept from frame to frame.
class DrawList {
public:
    /// Starts afresh. `area` is the part of the target that may be drawn on.
    void begin(Point targetSize, const PixelBox& area);
    /// `bounds` holds the triangles, in pixels. With `Blend::Replace` they must fill it.
    void add(Material material, const Rect& bounds, const PixelBox& clip, std::span<const Vertex> vertices,
             std::span<const std::uint32_t> indices);
    /// Says that opaque pieces fill `bounds`, as far as `clip` reaches, on top of what was added so far.
    void cover(const Rect& bounds, const PixelBox& clip);
    /// True when something opaque covers the whole area, which then need not be cleared.
    [[nodiscard]] bool covered() const { return _covered; }
    void submit(Gpu& gpu) const;

private:
    struct Batch {
        Material material;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    void discard();
    Batch& batchFor(const Material& material, const PixelBox& box);

    std::vector<Batch> _batches;
    std::size_t _used = 0;
    std::vector<std::uint32_t> _lastBatchOfCell;
    int _columns = 0;
    PixelBox _target;
    PixelBox _area;
    bool _covered = false;
};

} // namespace display
