/*
 * Sorts incoming triangles into batches by material and sends them to the GPU in an order that
 * keeps overlaps right. For each target, begin comes first, then any number of pieces, then
 * submit. A piece is clipped to a pixel box, and the grid cells under that box tell the earliest
 * batch it may join. An opaque piece over the whole area throws away everything gathered before
 * it.
 */
#include "display/render/DrawList.h"

#include "display/render/Gpu.h"

#include <algorithm>

namespace display {
namespace {

constexpr int CELL_PIXELS = 16;

} // namespace

void DrawList::begin(Point targetSize, const PixelBox& area) {
    _target = {0, 0, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y)};
    _area = area;
    _covered = false;
    _columns = _target.right / CELL_PIXELS + 1;
    _lastBatchOfCell.resize(static_cast<std::size_t>(_columns) * (_target.bottom / CELL_PIXELS + 1));
    discard();
}

void DrawList::discard() {
    _used = 0;
    std::ranges::fill(_lastBatchOfCell, 0);
}

void DrawList::add(Material material, const Rect& bounds, const PixelBox& clip, std::span<const Vertex> vertices,
                   std::span<const std::uint32_t> indices) {
    // The GPU rounds corners to a fraction of a pixel, and may so reach one pixel more than the exact bounds do.
    constexpr double ROUNDING = 1.0 / 64;
    // A right edge at 16.5 just misses pixel 16, whose centre it touches; inflated, the box
    // includes it.
    const Rect reach = bounds.inflated(ROUNDING, ROUNDING);
    const PixelBox box = clip.cutTo(reach);
    if (box.empty())
        return;
    // The scissor is set only if the clip really cuts something off, so that pieces with different
    // clips can still share a batch.
    if (clip != _target && !clip.contains(_target.cutTo(reach)))
        material.scissor = clip;
    // Must come before the batch is chosen, as it may discard all batches.
    if (material.blend == Blend::Replace)
        cover(bounds, clip);

    Batch& batch = batchFor(material, box);
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices)
        batch.indices.push_back(first + index);
}

void DrawList::cover(const Rect& bounds, const PixelBox& clip) {
    if (clip.cutTo(bounds).contains(_area)) {
        discard();
        _covered = true;
    }
}

DrawList::Batch& DrawList::batchFor(const Material& material, const PixelBox& box) {
    const auto forEachCell = [&](auto visit) {
        for (int row = box.top / CELL_PIXELS; row <= (box.bottom - 1) / CELL_PIXELS; ++row)
            for (int column = box.left / CELL_PIXELS; column <= (box.right - 1) / CELL_PIXELS; ++column)
                visit(_lastBatchOfCell[static_cast<std::size_t>(row) * _columns + column]);
    };

    // A cell holding 0 was touched by batch 0 or by none; either way the search may start there.
    // If batch 1 last touched a cell, a piece with batch 0's material must start at 1, and opens
    // batch 2 if batch 1 does not match.
    std::uint32_t index = 0;
    forEachCell([&](std::uint32_t last) { index = std::max(index, last); });
    while (index < _used && _batches[index].material != material)
        ++index;
    forEachCell([&](std::uint32_t& last) { last = index; });

    if (index == _used) {
        // Batches beyond _used are leftovers whose vectors keep their memory for reuse.
        if (++_used > _batches.size())
            _batches.emplace_back();
        _batches[index].material = material;
        _batches[index].vertices.clear();
        _batches[index].indices.clear();
    }
    return _batches[index];
}

void DrawList::submit(Gpu& gpu) const {
    for (const Batch& batch : std::span(_batches).first(_used))
        gpu.draw(batch.material, batch.vertices, batch.indices);
}

} // namespace display
