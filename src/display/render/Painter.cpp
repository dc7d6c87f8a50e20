/*
 * Turns textures, filled shapes and strokes into triangles in target pixels and adds them to the
 * draw list with a material. Textures go through drawQuad. Shapes are first placed in the
 * tessellator, whose corners addPainted then colours and maps back to the paint. Both paths turn
 * blending off only for large areas that stay opaque.
 */
#include "display/render/Painter.h"

#include "display/texture/TexturePage.h"

#include <algorithm>

namespace display {
namespace {

/// From this many pixels on, skipping the blending or the colouring saves more than a further draw call costs.
constexpr double LARGE_AREA_PIXELS = 200 * 200;

bool isLarge(const Rect& bounds) {
    return bounds.width * bounds.height >= LARGE_AREA_PIXELS;
}

/// `texelsPerPixelSquared` is taken along the axis that is reduced less, which keeps a squeezed picture sharp.
Material texturedMaterial(TexturePage& page, const ColorTransform& color, Sampling sampling,
                          double texelsPerPixelSquared) {
    const bool soft = sampling == Sampling::Soft;
    // Only a reduced picture gets a mipmap. Soft sampling stays at level 0 and is turned into
    // Smooth below.
    const int level = !soft && texelsPerPixelSquared > 1 ? page.levelFor(std::sqrt(texelsPerPixelSquared)) : 0;
    return {.texture = page.glName(),
            .shader = color.hasOffset() ? Shader::Recolored : Shader::Textured,
            .sampling = soft ? Sampling::Smooth : sampling,
            .mipmapLevel = static_cast<std::uint8_t>(level)};
}

} // namespace

bool isPlainShift(const Matrix& matrix) {
    constexpr double TOLERANCE = 1e-6;
    // The shift itself is not looked at, so it may still be a fraction of a pixel.
    return std::abs(matrix.a - 1) + std::abs(matrix.b) + std::abs(matrix.c) + std::abs(matrix.d - 1) < TOLERANCE;
}

void Painter::drawTexture(const Texture& texture, const DrawState& state, Sampling sampling) {
    if (!texture.content().empty())
        drawQuad(*texture.page(), texture.content(), texture.uv(), state, sampling);
}

void Painter::drawQuad(TexturePage& page, const Rect& area, const Rect& uv, const DrawState& state, Sampling sampling) {
    const Matrix& matrix = state.toPixels;
    const Rect bounds = matrix.boundsOf(area);
    if (bounds.empty())
        return;
    const Point texelsPerUnit{uv.width * page.width() / area.width, uv.height * page.height() / area.height};
    // Squared texels per unit are divided by the squared length of each transformed axis. At a
    // scale of 0.5, 4 texels per unit across give 64 and 2 down give 16; the smaller is kept, a
    // reduction of 4.
    const double reduction = std::min(texelsPerUnit.x * texelsPerUnit.x / (matrix.a * matrix.a + matrix.b * matrix.b),
                                      texelsPerUnit.y * texelsPerUnit.y / (matrix.c * matrix.c + matrix.d * matrix.d));
    Material material = texturedMaterial(page, state.color, sampling, reduction);
    if (isLarge(bounds) && state.color.keepsOpaque()) {
        // A tilted quad does not fill its bounds, so it keeps its blending.
        if (page.opaque() && matrix.axisAligned())
            material.blend = Blend::Replace;
        // The Textured shader already implies no colour offset, so a neutral factor leaves nothing
        // to apply.
        if (material.shader == Shader::Textured && state.color.factor == ColorTransform{}.factor)
            material.shader = Shader::Copy;
    }
    _list.add(material, bounds, state.clip, quadVertices(area, matrix, uv, state.color.pack()), QUAD_INDICES);
}

void Painter::fill(std::span<const Point> points, std::span<const std::uint32_t> triangles, const Paint& paint,
                   const DrawState& state) {
    // Placing comes first, since both the rectangle test and the fill work on the points placed
    // here.
    _tessellator.place(points, state.toPixels);
    if (const auto box = _tessellator.snappedRectangle()) {
        const std::array<Tessellator::Corner, 4> corners{{{box->topLeft(), 1},
                                                          {{box->right(), box->y}, 1},
                                                          {{box->right(), box->bottom()}, 1},
                                                          {{box->x, box->bottom()}, 1}}};
        addPainted(corners, QUAD_INDICES, *box, paint, state, true);
        return;
    }
    _tessellator.fill(triangles);
    addPainted(_tessellator.corners(), _tessellator.indices(), _tessellator.bounds(), paint, state, false);
}

void Painter::stroke(const Path::Contour& contour, double width, const Paint& paint, const DrawState& state) {
    const Matrix& matrix = state.toPixels;
    const double meanScale = std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
    _tessellator.place(contour.points, matrix);
    // The points are already in pixels, so the width must be too. Scales of 2 and 8 have a mean of
    // 4, which makes a width of 3 into 12 pixels.
    _tessellator.stroke(width * meanScale, contour.closed);
    addPainted(_tessellator.corners(), _tessellator.indices(), _tessellator.bounds(), paint, state, false);
}

void Painter::addPainted(std::span<const Tessellator::Corner> corners, std::span<const std::uint32_t> indices,
                         const Rect& bounds, const Paint& paint, const DrawState& state, bool fillsBounds) {
    const auto toLocal = state.toPixels.inverted();
    // A transform that squashes the shape flat has no inverse, so nothing is drawn.
    if (!toLocal)
        return;
    // Corners arrive in pixels but the paint is laid out in the object's units, so each goes back
    // to those before it is mapped to the texture.
    const Matrix toUv = toLocal->then(paint.toUv());
    TexturePage* page = paint.texture().page();
    ColorTransform color = state.colored(paint.color()).color;
    Material material;
    if (page) {
        // Scaling by the page size gives texels per pixel, squared below as texturedMaterial
        // expects. It matters only to a repeating paint, as Soft picks no mipmap.
        const double reduction = toUv.then(Matrix::scaling(page->width(), page->height())).largestScale();
        material =
            texturedMaterial(*page, color, paint.repeats() ? Sampling::Repeat : Sampling::Soft, reduction * reduction);
    } else {
        color = color.flattened();
    }
    // Replacing needs full coverage at every corner, which only the snapped rectangle has; the
    // soft edge of another shape would overwrite what lies behind it.
    if (fillsBounds && isLarge(bounds) && color.keepsOpaque() && (!page || page->opaque()))
        material.blend = Blend::Replace;

    _vertices.clear();
    for (const auto& [position, coverage] : corners) {
        const Point uv = toUv.apply(position);
        // Coverage goes into the packed colour, so edges fade without a vertex field of their own.
        _vertices.push_back({static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(uv.x),
                             static_cast<float>(uv.y), color.pack(coverage)});
    }
    _list.add(material, bounds, state.clip, _vertices, indices);
}

} // namespace display
