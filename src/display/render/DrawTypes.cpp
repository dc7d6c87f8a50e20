/*
 * Holds the arithmetic between scene values and what the GPU takes: edges to whole pixels, colour
 * steps to one factor and offset, and both to packed vertices. Colour steps are gathered from the
 * outermost object inwards, stay unclamped floats on the way, and are rounded to bytes only in
 * pack.
 */
#include "display/render/DrawTypes.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {

/// The first pixel whose centre is not before `edge`, held within a range. NaN gives the start of the range.
int pixelAt(double edge, int low, int high) {
    // Returning early also keeps huge values away from the conversion to int, which could not hold
    // them.
    if (!(edge > low))
        return low;
    // An edge at 2.5 gives pixel 2, one at 2.6 gives pixel 3. Left and right edges use the same
    // rule, so areas that share an edge neither overlap nor leave a gap.
    return edge >= high ? high : static_cast<int>(std::ceil(edge - 0.5));
}

std::uint8_t toUnsigned(float value) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0F, 1.0F) * 255));
}

std::int8_t toSigned(float value) {
    return static_cast<std::int8_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * 127));
}

} // namespace

PixelBox PixelBox::cutTo(const Rect& area) const {
    return {pixelAt(area.x, left, right), pixelAt(area.y, top, bottom), pixelAt(area.right(), left, right),
            pixelAt(area.bottom(), top, bottom)};
}

void ColorTransform::multiply(double red, double green, double blue, double opacity) {
    // The offset stays as it is, because this step comes before it.
    factor[0] *= static_cast<float>(red);
    factor[1] *= static_cast<float>(green);
    factor[2] *= static_cast<float>(blue);
    alpha *= static_cast<float>(opacity);
}

void ColorTransform::add(double red, double green, double blue) {
    // The added light still passes through the present factor: with factor 0.5 and offset 0.1,
    // adding 0.2 makes the offset 0.2.
    offset[0] += factor[0] * static_cast<float>(red);
    offset[1] += factor[1] * static_cast<float>(green);
    offset[2] += factor[2] * static_cast<float>(blue);
}

ColorTransform ColorTransform::flattened() const {
    ColorTransform flat = *this;
    // A white texel is 1, so factor 0.5 and offset 0.2 become a factor of 0.7.
    for (std::size_t i = 0; i < factor.size(); ++i)
        flat.factor[i] = std::clamp(factor[i] + offset[i], 0.0F, 1.0F);
    flat.offset = {};
    return flat;
}

VertexColor ColorTransform::pack(float coverage) const {
    // With premultiplied blending, light that has no alpha is simply added.
    const float opacity = alpha * coverage;
    // Clamped only after the opacity is applied, so a factor of 2 at opacity 0.5 still gives the
    // full 255.
    VertexColor packed{{toUnsigned(factor[0] * opacity), toUnsigned(factor[1] * opacity),
                        toUnsigned(factor[2] * opacity), toUnsigned(additive ? 0 : opacity)}};
    if (hasOffset())
        packed.offset = {toSigned(offset[0] * opacity), toSigned(offset[1] * opacity), toSigned(offset[2] * opacity),
                         toSigned(opacity)};
    return packed;
}

DrawState DrawState::colored(const Color& by) const {
    DrawState state = *this;
    state.color.multiply(by.red(), by.green(), by.blue(), by.alpha);
    return state;
}

std::array<Vertex, 4> quadVertices(const Rect& area, const Matrix& toPixels, const Rect& uv, const VertexColor& color) {
    const auto corner = [&](Point local, double u, double v) {
        const Point pixel = toPixels.apply(local);
        return Vertex{static_cast<float>(pixel.x), static_cast<float>(pixel.y), static_cast<float>(u),
                      static_cast<float>(v), color};
    };
    // The order must fit QUAD_INDICES, which splits the quad along the line from its top left to
    // its bottom right.
    return {corner({area.x, area.y}, uv.x, uv.y), corner({area.right(), area.y}, uv.right(), uv.y),
            corner({area.right(), area.bottom()}, uv.right(), uv.bottom()),
            corner({area.x, area.bottom()}, uv.x, uv.bottom())};
}

} // namespace display
