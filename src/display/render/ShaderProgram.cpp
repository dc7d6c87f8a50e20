/*
 * Builds a GLSL program from one shared vertex shader and a fragment body chosen by kind, then
 * sets its projection on use. OpenGL joins the source strings it is given, so the preamble and the
 * fragment inputs are written once. A shader that fails to compile shows up at linking, where the
 * constructor throws.
 */
#include "display/render/ShaderProgram.h"

#include "base/Error.h"

#include <GLES3/gl3.h>

namespace display {
namespace {

// High precision throughout: a software renderer is slower, not faster, at half floats.
constexpr const char* PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

// `factor` must stay the first varying: the fast path of Mesa 22's software renderer takes the colour from there.
constexpr const char* VERTEX_SOURCE = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 colorFactor;
layout(location = 3) in vec4 colorOffset;
uniform vec4 projection;
out vec4 factor;
out vec2 uv;
out vec4 offset;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    uv = texCoord;
    factor = colorFactor;
    offset = colorOffset;
})";

constexpr const char* FRAGMENT_INTERFACE = R"(
uniform sampler2D page;
in vec4 factor;
in vec2 uv;
in vec4 offset;
out vec4 pixel;
)";

// Colours are premultiplied, so the offset is weighted by the texel's alpha and the sum is capped
// by it. With alpha 0.5, a colour of 0.4, factor 1, offset 0.3 and cap 1, 0.4 + 0.15 is cut to
// 0.5.
constexpr const char* RECOLORED_SOURCE = R"(
void main() {
    vec4 texel = texture(page, uv);
    pixel = vec4(clamp(texel.rgb * factor.rgb + texel.a * offset.rgb, 0.0, texel.a * offset.a), texel.a * factor.a);
})";

// Reads only alpha and takes the colour from the factor. The centre is sampled once and the other
// four taps on both sides, nine reads in all. The array size must match BLUR_TAPS.
constexpr const char* BLUR_SOURCE = R"(
uniform vec3 taps[5]; // The offset in xy, the weight in z.
void main() {
    float sum = texture(page, uv).a * taps[0].z;
    for (int i = 1; i < 5; ++i)
        sum += (texture(page, uv + taps[i].xy).a + texture(page, uv - taps[i].xy).a) * taps[i].z;
    pixel = factor * min(sum, 1.0);
})";

const char* fragmentSource(Shader shader) {
    switch (shader) {
    case Shader::Solid: return "void main() { pixel = factor; }";
    case Shader::Copy: return "void main() { pixel = texture(page, uv); }";
    case Shader::Textured: return "void main() { pixel = texture(page, uv) * factor; }";
    case Shader::Recolored: return RECOLORED_SOURCE;
    case Shader::Blur: break;
    }
    return BLUR_SOURCE;
}

// OpenGL keeps a deleted shader in being while it is attached to a program, so the local handle
// may end here.
void attach(const GlObject& program, GlObject::Kind kind, std::initializer_list<const char*> sources) {
    const GlObject shader(kind);
    glShaderSource(shader.name(), static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader.name());
    glAttachShader(program.name(), shader.name());
}

} // namespace

ShaderProgram::ShaderProgram(Shader shader) {
    attach(_program, GlObject::Kind::VertexShader, {PREAMBLE, VERTEX_SOURCE});
    attach(_program, GlObject::Kind::FragmentShader, {PREAMBLE, FRAGMENT_INTERFACE, fragmentSource(shader)});
    glLinkProgram(_program.name());

    GLint linked = GL_FALSE;
    glGetProgramiv(_program.name(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> complaint{};
        glGetProgramInfoLog(_program.name(), complaint.size(), nullptr, complaint.data());
        throw base::Error("The GPU rejects a shader: {}", complaint.data());
    }
    // Locations exist only after a successful link.
    _projectionUniform = uniform("projection");
}

void ShaderProgram::use(const std::array<float, 4>& projection) {
    glUseProgram(_program.name());
    // A uniform belongs to its program and survives a switch to another, so only a changed
    // projection is sent. The program must be current by then.
    if (std::exchange(_projection, projection) != projection)
        glUniform4fv(_projectionUniform, 1, projection.data());
}

int ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(_program.name(), name);
}

} // namespace display
