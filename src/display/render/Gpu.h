#pragma once

#include "display/render/RenderStats.h"
#include "display/render/RenderTarget.h"
#include "display/render/ShaderProgram.h"

#include <map>
#include <span>

namespace display {

/// The drawing calls of one OpenGL context, and the shaders, samplers and buffers that they need.
class Gpu {
public:
    /// One tap of a blur: its offset in texture coordinates and its weight.
    using BlurTap = std::array<float, 3>;

    Gpu();

    /// False once the context is gone.
    [[nodiscard]] bool alive() const { return _vertices.alive(); }
    [[nodiscard]] int maxTargetSize() const { return _maxTargetSize; }
    [[nodiscard]] RenderStats& stats() { return _stats; }

    void drawToWindow(Point size);
    /// `origin` is the pixel of a larger picture at the target's corner. What is drawn next is placed in that picture's
    /// pixels, and what falls outside the target is lost.
    void drawTo(const RenderTarget& target, Point origin = {});
    /// An empty box stands for the whole target.
    void clear(const Color& color, const PixelBox& box = {});
    void draw(const Material& material, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void setBlurTaps(const std::array<BlurTap, BLUR_TAPS>& taps);

    [[nodiscard]] static platform::Bitmap readWindow(Point size);

private:
    void bind(unsigned framebuffer, Point size, Point origin = {});
    void setScissor(const PixelBox& box) const;
    ShaderProgram& use(Shader shader);
    [[nodiscard]] unsigned sampler(Sampling sampling, int mipmapLevel);

    GlObject _vertices{GlObject::Kind::Buffer};
    GlObject _indices{GlObject::Kind::Buffer};
    std::map<Shader, ShaderProgram> _programs;
    std::map<std::pair<Sampling, int>, GlObject> _samplers;
    int _maxTargetSize = 0;
    Point _targetSize;
    Point _origin;
    /// The window's rows run upward, those of a texture downward.
    bool _flipped = false;
    RenderStats _stats;
};

} // namespace display
