/*
 * Turns gradients and bitmap fills into one form: a texture, and a matrix from the shape's
 * coordinates to those of the texture's page. A gradient's colours are baked into a small bitmap
 * and its geometry goes into the matrix alone, so gradients that differ only in place can share a
 * texture. While a stage exists, its list of recent gradients supplies these textures; without
 * one, each call loads its own.
 */
#include "display/scene/Paint.h"

#include "display/Stage.h"
#include "display/texture/TexturePage.h"

#include <algorithm>

namespace display {
namespace {

using Stops = std::vector<GradientStop>;

constexpr int GRADIENT_TEXELS = 256;
/// From a gradient's 0 and 1 to the centres of its first and last texels.
constexpr Matrix TO_TEXEL_CENTERS{1 - 1.0 / GRADIENT_TEXELS, 0, 0, 1 - 1.0 / GRADIENT_TEXELS, 0.5 / GRADIENT_TEXELS,
                                  0.5 / GRADIENT_TEXELS};

enum class GradientKind { Linear, Radial };

std::uint32_t argbAt(const Stops& stops, double position) {
    // The search finds the first stop strictly past the position, so the division below is not by
    // zero even where two stops coincide. With stops at 0, 0.5, 0.5 and 1, position 0.5 starts
    // from the second 0.5, which gives a hard edge. The stops must be in rising order.
    const auto after = std::ranges::upper_bound(stops, position, {}, &GradientStop::position);
    Color color{BLACK, 0};
    if (after != stops.begin() && after != stops.end()) {
        const GradientStop& before = *(after - 1);
        color = mix(before.color, after->color, (position - before.position) / (after->position - before.position));
    } else if (!stops.empty()) {
        color = after == stops.end() ? stops.back().color : stops.front().color;
    }
    // Without the clamp, an alpha of 1.2 would round to 306, which does not fit in the top byte.
    return static_cast<std::uint32_t>(std::lround(std::clamp(color.alpha, 0.0, 1.0) * 255)) << 24 | color.rgb;
}

platform::Bitmap gradientBitmap(GradientKind kind, const Stops& stops) {
    // Dividing by 255 puts position 0 on the first texel and 1 on the last. A radial bitmap runs
    // from -1 to 1 about its centre, so its corners lie 1.41 away and take the last stop's colour.
    constexpr double LAST = GRADIENT_TEXELS - 1;
    const bool radial = kind == GradientKind::Radial;
    platform::Bitmap bitmap(GRADIENT_TEXELS, radial ? GRADIENT_TEXELS : 1);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y,
                            argbAt(stops, radial ? Point{2 * x / LAST - 1, 2 * y / LAST - 1}.length() : x / LAST));
    return bitmap;
}

Texture gradientTexture(GradientKind kind, const Stops& stops) {
    if (Stage::exists())
        return Stage::getInstance().gradients().get(kind == GradientKind::Radial, stops);
    // The lambda copies the stops, so it does not depend on the caller's vector.
    return Texture::load([=] { return gradientBitmap(kind, stops); });
}

} // namespace

Texture GradientTextures::get(bool radial, const std::vector<GradientStop>& stops) {
    constexpr std::size_t REMEMBERED = 32;
    const auto found = std::ranges::find_if(
        _recent, [&](const Known& known) { return known.radial == radial && known.stops == stops; });
    if (found != _recent.end()) {
        // Moving the entry to the front keeps the list ordered by last use, so that a 33rd
        // gradient pushes out the one unused for longest.
        _recent.splice(_recent.begin(), _recent, found);
    } else {
        const GradientKind kind = radial ? GradientKind::Radial : GradientKind::Linear;
        _recent.push_front({radial, stops, Texture::load([=] { return gradientBitmap(kind, stops); })});
    }
    if (_recent.size() > REMEMBERED)
        _recent.pop_back();
    return _recent.front().texture;
}

Paint::Paint(Texture texture, const Matrix& toUv, bool repeats)
    : _texture(std::move(texture)), _toUv(toUv), _repeats(repeats) {}

Paint Paint::linear(Point from, Point to, const std::vector<GradientStop>& stops) {
    const Point along = to - from;
    // The matrix takes (0, 0) to `from` and (1, 0) to `to`; its inverse gives the position along
    // the gradient. From (10, 0) to (110, 0), the point (60, 0) becomes 0.5. Equal points have no
    // inverse and fall back to the identity.
    const Matrix toGradient = Matrix{along.x, along.y, -along.y, along.x, from.x, from.y}.inverted().value_or(Matrix{});
    return {gradientTexture(GradientKind::Linear, stops), toGradient.then(TO_TEXEL_CENTERS), false};
}

Paint Paint::radial(Point center, double radiusX, double radiusY, const std::vector<GradientStop>& stops) {
    // Takes the unit square to the ellipse's box, so that the inverse brings the centre to (0.5,
    // 0.5), the middle of the bitmap.
    const Matrix placement{2 * radiusX, 0, 0, 2 * radiusY, center.x - radiusX, center.y - radiusY};
    return {gradientTexture(GradientKind::Radial, stops),
            placement.inverted().value_or(Matrix{}).then(TO_TEXEL_CENTERS), false};
}

Paint Paint::pattern(Texture texture, const Matrix& transform) {
    const auto toTexture = transform.inverted();
    // An empty content would mean dividing by zero below. The transparent colour returned instead
    // is skipped when a shape is drawn.
    if (!toTexture || texture.content().empty())
        return {BLACK, 0};
    const Rect& content = texture.content();
    const Rect& uv = texture.uv();
    // With a content 64 wide at x 0 and a uv 0.25 wide at 0.5, the texture's x of 32 becomes 32 *
    // 0.25 / 64 + 0.5 = 0.625.
    const Matrix toUv = toTexture->then(Matrix::translation(-content.x, -content.y))
                            .then({uv.width / content.width, 0, 0, uv.height / content.height, uv.x, uv.y});
    // Read before the texture is moved from in the next statement.
    const bool repeats = texture.isWholePage();
    return {std::move(texture), toUv, repeats};
}

} // namespace display
