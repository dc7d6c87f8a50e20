#pragma once

namespace display {

/// Owns one OpenGL object. It knows the context that it was made in, and counts as gone with it.
class GlObject {
public:
    enum class Kind { Buffer, Framebuffer, Program, Sampler, Texture, VertexShader, FragmentShader };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject() { release(); }

    [[nodiscard]] bool alive() const;
    [[nodiscard]] unsigned name() const { return _name; }

private:
    void release();

    Kind _kind = Kind::Buffer;
    unsigned _name = 0;
    unsigned _context = 0;
};

} // namespace display
