#include "display/render/GlowPass.h"
#include "display/render/Gpu.h"
#include "display/render/Painter.h"
#include "display/scene/ObjectExtras.h"

#include <algorithm>

// The side of Painter that knows display objects: their effects and their layers.

namespace display {
namespace {

/// A layer is dear to redraw, so it may be stretched a long way while its scale is animated.
constexpr double LAYER_STRETCH_TOLERANCE = 2;

/// The content covers its whole area, and nothing spreads beyond it.
bool opaqueLayer(const ObjectEffects& effects) {
    return effects.cache && effects.cache->opaque && glowReach(effects.glow) == 0;
}

/// The rows of a band of the picture. A glow blurs across rows, so a glowing picture is one band.
int bandRowsOf(const ObjectEffects& effects, const PixelBox& box) {
    // Allocating one takes the software renderer a few milliseconds.
    constexpr int BAND_PIXELS = 1 << 21;
    return glowReach(effects.glow) > 0 ? box.bottom : std::max(BAND_PIXELS / box.right, 1);
}

/// The pixels of a picture of `area` at `scale`, and the transform into them.
std::pair<PixelBox, Matrix> placeLayer(const Rect& area, double scale, const Matrix& toPixels, bool opaque) {
    Rect pixels = Matrix::scaling(scale, scale).boundsOf(area);
    if (!opaque) {
        // The content keeps its place within a pixel, so that nothing shifts when a glow or a fade begins.
        const Point fraction{toPixels.tx - std::floor(toPixels.tx), toPixels.ty - std::floor(toPixels.ty)};
        pixels = pixels.translated(fraction).inflated(1, 1);
        pixels = Rect::fromEdges(std::floor(pixels.x), std::floor(pixels.y), std::ceil(pixels.right()),
                                 std::ceil(pixels.bottom()))
                     .translated(fraction * -1);
    }
    const PixelBox box{0, 0, std::max(static_cast<int>(std::lround(pixels.width)), 1),
                       std::max(static_cast<int>(std::lround(pixels.height)), 1)};
    return {box, {scale, 0, 0, scale, -pixels.x, -pixels.y}};
}

void applyColorEffects(const ObjectEffects& effects, ColorTransform& color) {
    color.add(effects.brightness, effects.brightness, effects.brightness);
    if (effects.tint) {
        const Color tint{*effects.tint};
        color.add(tint.red(), tint.green(), tint.blue());
        color.multiply(0, 0, 0, 1);
    }
    color.additive = color.additive || effects.blendMode == BlendMode::Add;
}

} // namespace

void Painter::drawObject(DisplayObject& object, const DrawState& parent) {
    const bool changed = std::exchange(object._changed, false);
    if (!object.shown()) {
        if (object._effects)
            object._effects->layer.reset();
        return;
    }
    DrawState state = parent.within(object.transform());
    state.color.alpha *= static_cast<float>(object._alpha);
    if (object._effects)
        drawWithEffects(object, state, changed);
    else
        object.draw(*this, state);
}

void Painter::drawWithEffects(DisplayObject& object, DrawState state, bool changed) {
    ObjectEffects& effects = *object._effects;
    applyColorEffects(effects, state.color);
    if (!effects.cache && glowReach(effects.glow) == 0 && !(effects.groupOpacity && state.color.alpha < 1)) {
        effects.layer.reset();
        drawClipped(object, state);
        return;
    }
    const bool fresh = !effects.layer;
    if (fresh)
        effects.layer = std::make_unique<Layer>();
    if (fresh || changed) {
        effects.layer->area = object.outerPaintBounds();
        effects.layer->stale = true;
    }
    drawThroughLayer(object, *effects.layer, state);
}

void Painter::drawClipped(DisplayObject& object, DrawState state) {
    if (const auto& window = object._effects->scrollRect)
        state.clip = state.clip.cutTo(state.toPixels.boundsOf(*window));
    if (!state.clip.empty())
        object.draw(*this, state);
}

void Painter::drawThroughLayer(DisplayObject& object, Layer& layer, const DrawState& state) {
    if (layer.area.empty())
        layer.picture.reset();
    if (state.clip.cutTo(state.toPixels.boundsOf(layer.area)).empty())
        return;
    const double scale = layerScale(object, layer, state.toPixels);
    if (layer.stale || !layer.picture || !layer.picture->alive()) {
        redrawLayer(object, layer, scale, state.toPixels);
    } else {
        // First, because the next rows of the redraw take in what was added, and the old picture would then miss it.
        if (layer.extended)
            extendLayer(object, layer);
        if (layer.toPicture.a != scale)
            continueRedraw(object, layer, scale, state.toPixels);
        else
            layer.redraw.reset();
    }
    layer.extended = false;
    layer.added = {};

    DrawState placed = state.within(layer.toPicture.inverted().value_or(Matrix{}));
    const bool oneToOne = isPlainShift(placed.toPixels);
    if (oneToOne)
        placed.toPixels = Matrix::translation(std::round(placed.toPixels.tx), std::round(placed.toPixels.ty));
    // The bands are drawn one by one, and would not count as one opaque picture.
    if (layer.picture->opaque() && placed.color.keepsOpaque() && placed.toPixels.axisAligned())
        _list.cover(placed.toPixels.boundsOf({0, 0, layer.picture->size().x, layer.picture->size().y}), placed.clip);
    layer.picture->forEachBand([&](TexturePage& page, const Rect& shown, const Rect& uv) {
        drawQuad(page, shown, uv, placed, oneToOne ? Sampling::Nearest : Sampling::Smooth);
    });
}

double Painter::layerScale(DisplayObject& object, Layer& layer, const Matrix& toPixels) const {
    // The picture needs a little room beyond its area for anti-aliased and snapped edges.
    constexpr int SPARE_PIXELS = 8;
    const double largest = (_gpu.maxTargetSize() - SPARE_PIXELS) / std::max(layer.area.width, layer.area.height);
    if (const auto& cache = object._effects->cache; cache && cache->resolution > 0)
        return std::min(cache->resolution, largest);
    const double scale = layer.scale.follow(toPixels.largestScale(), LAYER_STRETCH_TOLERANCE);
    if (!layer.scale.settled())
        object.invalidatePlacement();
    return std::min(scale, largest);
}

void Painter::redrawLayer(DisplayObject& object, Layer& layer, double scale, const Matrix& toPixels) {
    const bool opaque = opaqueLayer(*object._effects);
    const auto [box, toPicture] = placeLayer(layer.area, scale, toPixels, opaque);
    const int bandRows = bandRowsOf(*object._effects, box);
    if (!layer.picture || !layer.picture->alive() || layer.picture->size() != pointOf(box.right, box.bottom) ||
        layer.picture->bandRows() != bandRows)
        layer.picture.emplace(box.right, box.bottom, bandRows);
    layer.picture->setOpaque(opaque);
    layer.toPicture = toPicture;
    layer.stale = false;
    layer.redraw.reset();
    drawLayerRows(object, *layer.picture, toPicture, box);
    finishLayer(object, *layer.picture, scale);
}

void Painter::continueRedraw(DisplayObject& object, Layer& layer, double scale, const Matrix& toPixels) {
    // What all the layers of a frame may draw: a few milliseconds of the software renderer for the ground of a battle,
    // which may take ten times as long whole.
    constexpr int PIXELS_PER_FRAME = 500'000;
    if (!layer.redraw || layer.redraw->toPicture.a != scale) {
        const bool opaque = opaqueLayer(*object._effects);
        const auto [box, toPicture] = placeLayer(layer.area, scale, toPixels, opaque);
        layer.redraw.emplace(LayerRedraw{{box.right, box.bottom, bandRowsOf(*object._effects, box)}, toPicture});
        layer.redraw->picture.setOpaque(opaque);
    }
    LayerRedraw& redraw = *layer.redraw;
    const Point size = redraw.picture.size();
    const int budget = PIXELS_PER_FRAME - _gpu.stats().layerPixels;
    // A picture wider than the budget takes a row at a time, but not after another layer in the same frame.
    const int rows =
        budget == PIXELS_PER_FRAME ? std::max(budget / static_cast<int>(size.x), 1) : budget / static_cast<int>(size.x);
    if (rows <= 0) {
        object.invalidatePlacement();
        return;
    }
    const PixelBox next{0, redraw.rowsDone, static_cast<int>(size.x),
                        std::min(redraw.rowsDone + rows, static_cast<int>(size.y))};
    drawLayerRows(object, redraw.picture, redraw.toPicture, next);
    redraw.rowsDone = next.bottom;
    if (redraw.rowsDone < size.y) {
        object.invalidatePlacement();
        return;
    }
    layer.picture = std::move(redraw.picture);
    layer.toPicture = redraw.toPicture;
    layer.redraw.reset();
    finishLayer(object, *layer.picture, scale);
}

void Painter::drawLayerRows(DisplayObject& object, LayerPicture& picture, const Matrix& toPicture,
                            const PixelBox& rows) {
    if (!_nested)
        _nested = std::make_unique<Painter>(_gpu, _glyphs);
    _nested->_list.begin(picture.size(), rows);
    _nested->drawClipped(object, {toPicture, {}, rows});
    picture.draw(_gpu, _nested->_list, rows);
    _gpu.stats().layerPixels += (rows.right - rows.left) * (rows.bottom - rows.top);
}

void Painter::finishLayer(DisplayObject& object, LayerPicture& picture, double scale) {
    if (const Glow& glow = object._effects->glow; glowReach(glow) > 0)
        addGlow(_gpu, picture.whole(), glow, scale);
    ++_gpu.stats().layersRedrawn;
}

void Painter::extendLayer(DisplayObject& object, Layer& layer) {
    const Point size = layer.picture->size();
    const PixelBox whole{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    if (!_nested)
        _nested = std::make_unique<Painter>(_gpu, _glyphs);
    _nested->_list.begin(size, whole);
    object.drawAdditions(*_nested, {layer.toPicture, {}, whole.cutTo(layer.toPicture.boundsOf(layer.area))});
    layer.picture->drawOver(_gpu, _nested->_list);
    if (layer.redraw) {
        // The rows of the new picture that are done lack the additions, so those that they reach are drawn again.
        LayerRedraw& redraw = *layer.redraw;
        const Rect reach = redraw.toPicture.boundsOf(layer.added);
        const int top = std::clamp(static_cast<int>(std::floor(reach.y)), 0, redraw.rowsDone);
        const int bottom = std::clamp(static_cast<int>(std::ceil(reach.bottom())), top, redraw.rowsDone);
        if (top < bottom)
            drawLayerRows(object, redraw.picture, redraw.toPicture,
                          {0, top, static_cast<int>(redraw.picture.size().x), bottom});
    }
}

} // namespace display
