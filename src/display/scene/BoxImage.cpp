/*
 * Draws images that fill a box kept apart from the texture's size. A tiled image leaves the
 * repeating to the sampler where it can and otherwise draws tile by tile; a nine-slice image cuts
 * both axes at its grid and draws up to nine stretched regions. The box is held in units before
 * the object's scale, so the setters divide by it.
 */
#include "display/scene/BoxImage.h"

#include "display/render/Painter.h"
#include "display/texture/Tiling.h"

#include <array>

namespace display {
namespace {

/// The four lines that cut one side of a nine-slice image, in the texture and in the box.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> target;
};

// A texture 30 long with a grid from 10 to 20, in a box of 100 at scale 1, is cut at 0, 10, 20, 30
// and drawn at 0, 10, 90, 100.
Cuts cut(double textureLength, double gridStart, double gridEnd, double boxLength, double scale) {
    // The corners give way when the box is too small for both.
    const double last = textureLength - gridEnd;
    // In a box of 10 the same borders need 20, so the scale drops to 0.5 and the middle shrinks to
    // nothing.
    if ((gridStart + last) * scale > boxLength)
        scale = boxLength / (gridStart + last);
    return {{0, gridStart, gridEnd, textureLength}, {0, gridStart * scale, boxLength - last * scale, boxLength}};
}

Rect cell(const std::array<double, 4>& xs, const std::array<double, 4>& ys, std::size_t column, std::size_t row) {
    return Rect::fromEdges(xs[column], ys[row], xs[column + 1], ys[row + 1]);
}

} // namespace

BoxImage::BoxImage(Texture texture, Point size, double textureScale)
    : Image(std::move(texture)), _size(size), _textureScale(textureScale) {}

void BoxImage::setWidth(double width) {
    // A width of 200 at a scale of -2 stores 100, so mirroring does not matter. At scale 0 the
    // width is stored undivided, and negative results become 0.
    change(_size.x, std::max(scaleX() == 0 ? width : width / std::abs(scaleX()), 0.0));
}

void BoxImage::setHeight(double height) {
    change(_size.y, std::max(scaleY() == 0 ? height : height / std::abs(scaleY()), 0.0));
}

TiledImage::TiledImage(Texture texture, double width, double height, double textureScale)
    : BoxImage(std::move(texture), {width, height}, textureScale) {}

void TiledImage::draw(Painter& painter, const DrawState& state) {
    // Written this way round, the test also turns away NaN; the scale is a divisor below.
    if (!texture() || !(textureScale() > 0))
        return;
    const DrawState scaled = state.colored({color()}).within(Matrix::scaling(textureScale(), textureScale()));
    const Point size = Point{contentBounds().width, contentBounds().height} * (1 / textureScale());
    // The sampler repeats a whole page, so a region of an atlas cannot take this path. A box of
    // 100 at texture scale 2 spans 50 units, which is 2.5 repeats of a texture 20 wide.
    if (texture().isWholePage()) {
        painter.drawQuad(*texture().page(), {0, 0, size.x, size.y},
                         {0, 0, size.x / texture().width(), size.y / texture().height()}, scaled, Sampling::Repeat);
        return;
    }
    forEachTile(texture(), size, [&](const Texture& tile, Point corner) {
        painter.drawTexture(tile, scaled.within(Matrix::translation(corner.x, corner.y)));
    });
}

NineSliceImage::NineSliceImage(const Texture& texture, const Rect& grid, double textureScale)
    : BoxImage(texture, Point{texture.width(), texture.height()} * textureScale, textureScale), _grid(grid) {}

void NineSliceImage::draw(Painter& painter, const DrawState& state) {
    const Rect box = contentBounds();
    // Each axis gives way on its own, so corners in a box that is short in only one direction are
    // squashed.
    const Cuts columns = cut(texture().width(), _grid.x, _grid.right(), box.width, textureScale());
    const Cuts rows = cut(texture().height(), _grid.y, _grid.bottom(), box.height, textureScale());
    const DrawState colored = state.colored({color()});
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source = cell(columns.source, rows.source, column, row);
            const Rect target = cell(columns.target, rows.target, column, row);
            // A grid line on the texture's edge leaves an empty source, which would be a zero
            // divisor below.
            if (source.empty() || target.empty())
                continue;
            const Matrix stretch{target.width / source.width, 0, 0, target.height / source.height, target.x, target.y};
            painter.drawTexture(texture().region(source), colored.within(stretch));
        }
    }
}

} // namespace display
