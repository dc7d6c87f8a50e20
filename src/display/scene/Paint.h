#pragma once

#include "display/Color.h"
#include "display/texture/Texture.h"

#include <list>
#include <vector>

namespace display {

struct GradientStop {
    /// From 0 to 1, rising.
    double position = 0;
    Color color;

    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

/// What a shape is filled or stroked with: a colour, a gradient or a pattern. `0xFF8800`, `{0xFF8800, 0.5}` and a
/// `Color` all convert to it.
class Paint {
public:
    Paint(Rgb rgb, double alpha = 1) : _color{rgb, alpha} {}
    Paint(const Color& color) : _color(color) {}

    [[nodiscard]] static Paint linear(Point from, Point to, const std::vector<GradientStop>& stops);
    [[nodiscard]] static Paint radial(Point center, double radiusX, double radiusY,
                                      const std::vector<GradientStop>& stops);
    /// A bitmap fill, placed by `transform`. A whole texture repeats; an atlas region does not (see `TiledImage`).
    [[nodiscard]] static Paint pattern(Texture texture, const Matrix& transform = {});

    [[nodiscard]] const Color& color() const { return _color; }
    [[nodiscard]] const Texture& texture() const { return _texture; }
    /// From the shape's coordinates to those of the texture's page.
    [[nodiscard]] const Matrix& toUv() const { return _toUv; }
    [[nodiscard]] bool repeats() const { return _repeats; }

private:
    Paint(Texture texture, const Matrix& toUv, bool repeats);

    Color _color;
    Texture _texture;
    Matrix _toUv;
    bool _repeats = false;
};

/// The textures of the gradients drawn lately. Equal gradients share one, so that a fan of rays is one draw call and a
/// redrawn shape uploads nothing. The stage keeps them for its own run.
class GradientTextures {
public:
    [[nodiscard]] Texture get(bool radial, const std::vector<GradientStop>& stops);

private:
    struct Known {
        bool radial;
        std::vector<GradientStop> stops;
        Texture texture;
    };
    std::list<Known> _recent;
};

} // namespace display
