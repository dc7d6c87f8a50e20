/*
 * Collects textured quads and draws them in the order they were added. A count of the quads
 * already painted lets a full draw start from zero, while a draw of additions continues where the
 * last one ended.
 */
#include "display/scene/QuadBatch.h"

#include "display/render/Painter.h"
#include "display/texture/Tiling.h"

namespace display {

void QuadBatch::addQuad(const Texture& texture, const Matrix& transform, const Color& color) {
    _quads.push_back({texture, transform, color});
    const Rect area = transform.boundsOf({0, 0, texture.width(), texture.height()});
    _bounds = _bounds.united(area);
    invalidateAddition(area);
}

void QuadBatch::addTiled(const Texture& texture, double width, double height, const Matrix& transform,
                         const Color& color) {
    forEachTile(texture, {width, height}, [&](const Texture& tile, Point corner) {
        // The shift to the tile's corner comes before the transform, so that a scale of 2 also
        // doubles the distance between tiles.
        addQuad(tile, Matrix::translation(corner.x, corner.y).then(transform), color);
    });
}

void QuadBatch::clear() {
    if (_quads.empty())
        return;
    _quads.clear();
    _bounds = {};
    invalidate();
}

void QuadBatch::draw(Painter& painter, const DrawState& state) {
    _drawnCount = 0;
    drawAdditions(painter, state);
}

void QuadBatch::drawAdditions(Painter& painter, const DrawState& state) {
    // The exchange yields the old count and stores the new one: with 5 quads, 3 of them drawn, the
    // loop paints the last 2.
    for (const Quad& quad : std::span(_quads).subspan(std::exchange(_drawnCount, _quads.size())))
        painter.drawTexture(quad.texture, state.within(quad.transform).colored(quad.color));
}

} // namespace display
