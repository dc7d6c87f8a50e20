#pragma once

#include "display/geometry/Path.h"
#include "display/render/DrawList.h"
#include "display/render/Tessellator.h"
#include "display/scene/Paint.h"

#include <memory>

namespace display {

class DisplayObject;
class GlyphCache;
class Gpu;
class LayerPicture;
struct Layer;

/// What display objects draw with. It walks a tree, applies each object's effects, and gathers the triangles for one
/// render target. An object that needs a layer is drawn into that by a nested painter on the way.
class Painter {
public:
    Painter(Gpu& gpu, GlyphCache& glyphs) : _gpu(gpu), _glyphs(glyphs) {}

    [[nodiscard]] DrawList& list() { return _list; }
    [[nodiscard]] GlyphCache& glyphs() { return _glyphs; }

    void drawObject(DisplayObject& object, const DrawState& parent);
    void drawTexture(const Texture& texture, const DrawState& state, Sampling sampling = Sampling::Smooth);
    void drawQuad(TexturePage& page, const Rect& area, const Rect& uv, const DrawState& state, Sampling sampling);
    void fill(std::span<const Point> points, std::span<const std::uint32_t> triangles, const Paint& paint,
              const DrawState& state);
    void stroke(const Path::Contour& contour, double width, const Paint& paint, const DrawState& state);

private:
    void drawWithEffects(DisplayObject& object, DrawState state, bool changed);
    void drawClipped(DisplayObject& object, DrawState state);
    void drawThroughLayer(DisplayObject& object, Layer& layer, const DrawState& state);
    [[nodiscard]] double layerScale(DisplayObject& object, Layer& layer, const Matrix& toPixels) const;
    /// Draws the whole picture at once.
    void redrawLayer(DisplayObject& object, Layer& layer, double scale, const Matrix& toPixels);
    /// Draws the next band of a picture at a new scale, which takes the old one's place when it is done. A large
    /// picture would take the software renderer many frames' time at once.
    void continueRedraw(DisplayObject& object, Layer& layer, double scale, const Matrix& toPixels);
    /// Clears those rows of the picture first.
    void drawLayerRows(DisplayObject& object, LayerPicture& picture, const Matrix& toPicture, const PixelBox& rows);
    void finishLayer(DisplayObject& object, LayerPicture& picture, double scale);
    void extendLayer(DisplayObject& object, Layer& layer);

    /// `fillsBounds` is true of an upright rectangle.
    void addPainted(std::span<const Tessellator::Corner> corners, std::span<const std::uint32_t> indices,
                    const Rect& bounds, const Paint& paint, const DrawState& state, bool fillsBounds);

    Gpu& _gpu;
    GlyphCache& _glyphs;
    DrawList _list;
    Tessellator _tessellator;
    std::vector<Vertex> _vertices;
    std::unique_ptr<Painter> _nested;
};

/// True when a transform neither turns nor scales, so that pixels can be copied one for one.
[[nodiscard]] bool isPlainShift(const Matrix& matrix);

} // namespace display
