#pragma once

#include "display/Color.h"
#include "display/geometry/Geometry.h"

#include <array>
#include <cstdint>

namespace display {

constexpr int MAX_MIPMAP_LEVEL = 4;

/// Whole pixels, from the top left of a render target. The right and bottom edges are excluded.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels whose centres lie in `area`, as far as they are in this box.
    [[nodiscard]] PixelBox cutTo(const Rect& area) const;
    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
    [[nodiscard]] bool contains(const PixelBox& other) const {
        return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
    }

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

struct VertexColor {
    /// Multiplies the texel; premultiplied.
    std::array<std::uint8_t, 4> factor{};
    /// Added in proportion to the texel's alpha. The fourth value is the opacity, which bounds the sum.
    std::array<std::int8_t, 4> offset{};
};

struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    VertexColor color;
};

/// What the tints, brightnesses and alphas of an object and its ancestors do to a pixel: colour x factor + offset.
struct ColorTransform {
    std::array<float, 3> factor{1, 1, 1};
    std::array<float, 3> offset{};
    float alpha = 1;
    bool additive = false;

    /// Each of these adds a step that applies before the present ones.
    void multiply(double red, double green, double blue, double opacity);
    void add(double red, double green, double blue);

    [[nodiscard]] bool hasOffset() const { return offset != std::array<float, 3>{}; }
    [[nodiscard]] bool keepsOpaque() const { return alpha >= 1 && !additive; }
    /// The same result for a white texel, without an offset.
    [[nodiscard]] ColorTransform flattened() const;
    [[nodiscard]] VertexColor pack(float coverage = 1) const;
};

/// What an object inherits from its ancestors when it is drawn.
struct DrawState {
    Matrix toPixels;
    ColorTransform color;
    PixelBox clip;

    [[nodiscard]] DrawState within(const Matrix& local) const { return {local.then(toPixels), color, clip}; }
    [[nodiscard]] DrawState colored(const Color& by) const;
};

enum class Sampling : std::uint8_t {
    Smooth,
    /// Without reduced copies: a soft picture needs none, and drawn at many sizes it then still takes one call.
    Soft,
    Repeat,
    Nearest,
};

/// Fill rate is what a software renderer lacks, so each kind of drawing has a shader that does no more than it must.
enum class Shader : std::uint8_t { Solid, Copy, Textured, Recolored, Blur };

enum class Blend : std::uint8_t { Replace, Over, Under };

/// All that triangles must have in common to share a draw call.
struct Material {
    unsigned texture = 0;
    Shader shader = Shader::Solid;
    Blend blend = Blend::Over;
    Sampling sampling = Sampling::Smooth;
    std::uint8_t mipmapLevel = 0;
    /// Empty for none.
    PixelBox scissor{};

    friend bool operator==(const Material&, const Material&) = default;
};

/// The corners of a quad run along its top and then back along its bottom.
constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

[[nodiscard]] std::array<Vertex, 4> quadVertices(const Rect& area, const Matrix& toPixels, const Rect& uv,
                                                 const VertexColor& color);

} // namespace display
