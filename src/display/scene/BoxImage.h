#pragma once

#include "display/scene/Image.h"

namespace display {

/// An image that fills a box of any size: setting its width or height changes the box, not the scale.
class BoxImage : public Image {
public:
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    /// `textureScale` is the size at which the unstretched texture is drawn.
    BoxImage(Texture texture, Point size, double textureScale);

    [[nodiscard]] Rect contentBounds() const override { return {0, 0, _size.x, _size.y}; }
    [[nodiscard]] double textureScale() const { return _textureScale; }

private:
    Point _size;
    double _textureScale;
};

/// Repeats a texture, which may be an atlas region, row by row. The last column and row are cut.
class TiledImage : public BoxImage {
public:
    TiledImage(Texture texture, double width, double height, double textureScale = 1);

protected:
    void draw(Painter& painter, const DrawState& state) override;
};

/// Stretches the middle of a texture and keeps its corners as they are.
class NineSliceImage : public BoxImage {
public:
    /// `grid` is the middle part, in the texture's units.
    NineSliceImage(const Texture& texture, const Rect& grid, double textureScale = 1);

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    Rect _grid;
};

} // namespace display
