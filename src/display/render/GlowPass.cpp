/*
 * Draws a blurred, coloured copy of a picture underneath it. The blur runs once across and once
 * down, which for a Gaussian equals a full two-dimensional blur at far fewer texture reads. Wide
 * blurs run on a picture halved until the bell fits the taps.
 */
#include "display/render/GlowPass.h"

#include "display/render/Gpu.h"

#include <algorithm>

namespace display {
namespace {

/// The widest bell that the taps can cover. For a wider one the picture is halved first, which is far cheaper.
constexpr double MAX_SIGMA_PIXELS = 3.2;
// Near zero the bell would vanish beside its centre, and blurTaps divides by those values.
constexpr double MIN_SIGMA_PIXELS = 0.3;
// There the bell has fallen to about 2 percent of its peak.
constexpr double REACH_IN_SIGMAS = 2.75;

/// That of a Gaussian as wide as `quality` box blurs in a row.
double sigmaOf(const Glow& glow) {
    // A blur of 6 with a quality of 3 gives 3.
    return glow.blur * std::sqrt(std::max(glow.quality, 1) / 12.0);
}

/// Each tap but the centre falls between two texels, and bilinear filtering weighs the pair.
std::array<Gpu::BlurTap, BLUR_TAPS> blurTaps(double sigma, Point texelStep, double gain) {
    const auto bell = [&](double distance) { return std::exp(-distance * distance / (2 * sigma * sigma)); };
    double total = 1;
    // Both sides count, so the centre plus twice the other weights makes up the gain.
    for (std::size_t distance = 1; distance < 2 * BLUR_TAPS - 1; ++distance)
        total += 2 * bell(static_cast<double>(distance));

    std::array<Gpu::BlurTap, BLUR_TAPS> taps{{{0, 0, static_cast<float>(gain / total)}}};
    for (std::size_t i = 1; i < BLUR_TAPS; ++i) {
        const auto outer = static_cast<double>(2 * i);
        const double weight = bell(outer - 1) + bell(outer);
        // The weighted middle of the pair: with weights 3 to 1 for texels 1 and 2 it is 1.25,
        // where filtering mixes them in just that ratio.
        const Point offset = texelStep * (outer - bell(outer - 1) / weight);
        taps[i] = {static_cast<float>(offset.x), static_cast<float>(offset.y),
                   static_cast<float>(weight * gain / total)};
    }
    return taps;
}

void stretch(Gpu& gpu, RenderTarget& source, const RenderTarget& target, Shader shader, Blend blend,
             const Color& color = {}) {
    const Material material{.texture = source.page().glName(), .shader = shader, .blend = blend};
    gpu.drawTo(target);
    gpu.draw(material,
             quadVertices({0, 0, target.size().x, target.size().y}, {}, {0, 0, 1, 1},
                          DrawState{}.colored(color).color.pack()),
             QUAD_INDICES);
}

} // namespace

double glowReach(const Glow& glow) {
    return glow.alpha > 0 && glow.blur > 0 && glow.strength > 0 ? sigmaOf(glow) * REACH_IN_SIGMAS : 0;
}

void addGlow(Gpu& gpu, RenderTarget& picture, const Glow& glow, double scale) {
    std::optional<RenderTarget> reduced;
    RenderTarget* source = &picture;
    double sigma = std::max(sigmaOf(glow) * scale, MIN_SIGMA_PIXELS);
    // A sigma of 10 takes two halvings, to 5 and then 2.5.
    for (; sigma > MAX_SIGMA_PIXELS; sigma /= 2) {
        // Rounded up, so that a side never shrinks to 0.
        RenderTarget half((source->page().width() + 1) / 2, (source->page().height() + 1) / 2);
        stretch(gpu, *source, half, Shader::Copy, Blend::Replace);
        // Replaces the former reduced picture only now, since the drawing above may have read from
        // it.
        source = &reduced.emplace(std::move(half));
    }

    const int width = source->page().width();
    const int height = source->page().height();
    RenderTarget across(width, height);
    // Gain 1 here, as the strength must count only once, in the second pass.
    gpu.setBlurTaps(blurTaps(sigma, {1.0 / width, 0}, 1));
    stretch(gpu, *source, across, Shader::Blur, Blend::Replace);

    const Color color{glow.color, glow.alpha};
    gpu.setBlurTaps(blurTaps(sigma, {0, 1.0 / height}, glow.strength));
    if (reduced) {
        // The reduced picture has been read by now and has the right size, so it takes the second
        // pass.
        stretch(gpu, across, *reduced, Shader::Blur, Blend::Replace, color);
        stretch(gpu, *reduced, picture, Shader::Copy, Blend::Under);
    } else {
        stretch(gpu, across, picture, Shader::Blur, Blend::Under, color);
    }
}

} // namespace display
