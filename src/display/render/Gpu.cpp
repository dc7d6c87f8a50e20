/*
 * Draws triangles with OpenGL into the window or a texture. A target must be chosen first: bind
 * keeps its size, origin and row direction, from which setScissor and use later work out the clip
 * box and the pixel transform. The constructor binds both buffers and describes the vertex layout
 * once, and draw only refills them, so those bindings must stay in place. Shaders and samplers are
 * made on first use and then kept.
 */
#include "display/render/Gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

namespace display {
namespace {

/// A larger cached picture would cost more memory than its sharpness is worth.
constexpr int LARGEST_TARGET = 4096;

void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so an unsigned 255 reaches the shader as 1 and a signed -127 as -1.
    // The call also records the buffer bound at that moment, so the vertex buffer must be bound
    // first.
    glVertexAttribPointer(location, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr): as GL asks
}

void setBlend(Blend blend) {
    if (blend == Blend::Replace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Colours are premultiplied, hence a source factor of one. The last case lays the source
    // beneath: where the target's alpha is 0.75, a quarter of the source is added.
    if (blend == Blend::Over)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
}

GlObject makeSampler(Sampling sampling, int mipmapLevel) {
    GlObject sampler(GlObject::Kind::Sampler);
    const GLint filter = sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = sampling == Sampling::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glSamplerParameteri(sampler.name(), GL_TEXTURE_MAG_FILTER, filter);
    // Level 0 gets a filter that reads no mipmaps, because a texture without a full set of them
    // would be incomplete under a mipmap filter.
    glSamplerParameteri(sampler.name(), GL_TEXTURE_MIN_FILTER, mipmapLevel > 0 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glSamplerParameteri(sampler.name(), GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler.name(), GL_TEXTURE_WRAP_T, wrap);
    if (mipmapLevel > 0) {
        // Equal limits pin sampling to this one level, whatever reduction the hardware works out
        // for itself.
        glSamplerParameteri(sampler.name(), GL_TEXTURE_MIN_LOD, mipmapLevel);
        glSamplerParameteri(sampler.name(), GL_TEXTURE_MAX_LOD, mipmapLevel);
    }
    return sampler;
}

} // namespace

Gpu::Gpu() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTargetSize);
    _maxTargetSize = std::min(_maxTargetSize, LARGEST_TARGET);
    glDisable(GL_DITHER);

    glBindBuffer(GL_ARRAY_BUFFER, _vertices.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.name());
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color.factor));
    describeAttribute(3, 4, GL_BYTE, offsetof(Vertex, color.offset));
}

void Gpu::drawToWindow(Point size) {
    bind(0, size);
}

void Gpu::drawTo(const RenderTarget& target, Point origin) {
    bind(target.framebuffer(), target.size(), origin);
}

void Gpu::bind(unsigned framebuffer, Point size, Point origin) {
    _targetSize = size;
    _origin = origin;
    _flipped = framebuffer == 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
}

void Gpu::clear(const Color& color, const PixelBox& box) {
    // The scissor limits glClear too, so one left from an earlier draw would leave part of the
    // target uncleared.
    setScissor(box);
    const auto channel = [&](double value) { return static_cast<float>(value * color.alpha); };
    glClearColor(channel(color.red()), channel(color.green()), channel(color.blue()), channel(1));
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::draw(const Material& material, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    use(material.shader);
    setBlend(material.blend);
    setScissor(material.scissor);
    glBindTexture(GL_TEXTURE_2D, material.texture);
    glBindSampler(0, sampler(material.sampling, material.mipmapLevel));

    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    // The null pointer means offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(indices.size() / 3);
}

void Gpu::setBlurTaps(const std::array<BlurTap, BLUR_TAPS>& taps) {
    // A uniform goes to the program in use, so the blur shader is selected before its taps are
    // set.
    glUniform3fv(use(Shader::Blur).uniform("taps"), BLUR_TAPS, taps.front().data());
}

void Gpu::setScissor(const PixelBox& box) const {
    // A clip that has shrunk to nothing would also lift the limit here, so callers must drop such
    // draws themselves.
    if (box.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    const int left = box.left - static_cast<int>(_origin.x);
    const int top = box.top - static_cast<int>(_origin.y);
    const int bottom = box.bottom - static_cast<int>(_origin.y);
    // OpenGL counts window rows from the bottom: in a window 600 high, rows 100 to 150 start at
    // 450.
    glScissor(left, _flipped ? static_cast<GLint>(_targetSize.y) - bottom : top, box.right - box.left,
              box.bottom - box.top);
}

ShaderProgram& Gpu::use(Shader shader) {
    ShaderProgram& program = _programs.try_emplace(shader, shader).first->second;
    const float down = _flipped ? -1 : 1;
    const double across = 2 / _targetSize.x;
    const double downward = 2 / _targetSize.y * down;
    // Scale and shift take pixels to the range -1 to 1. With a width of 200 and an origin of 50,
    // the scale is 0.01 and the shift -1.5, so pixel 50 lands on -1 and pixel 250 on 1.
    program.use({static_cast<float>(across), static_cast<float>(downward), static_cast<float>(-1 - across * _origin.x),
                 static_cast<float>(-down - downward * _origin.y)});
    return program;
}

unsigned Gpu::sampler(Sampling sampling, int mipmapLevel) {
    GlObject& sampler = _samplers[{sampling, mipmapLevel}];
    if (!sampler.alive())
        sampler = makeSampler(sampling, mipmapLevel);
    return sampler.name();
}

platform::Bitmap Gpu::readWindow(Point size) {
    platform::Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
    std::vector<std::array<std::uint8_t, 4>> pixels(bitmap.pixels().size());
    // This bypasses bind, so a target must be chosen again before the next draw.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    auto next = pixels.begin();
    // The first row read is the window's lowest, so it fills the last row of the bitmap. Alpha is
    // forced to full: 10, 20, 30 becomes 0xFF0A141E.
    for (int y = bitmap.height() - 1; y >= 0; --y)
        for (int x = 0; x < bitmap.width(); ++x, ++next)
            bitmap.setPixel(x, y, 0xFF000000 | (*next)[0] << 16 | (*next)[1] << 8 | (*next)[2]);
    return bitmap;
}

} // namespace display
