#pragma once

#include "display/render/DrawTypes.h"
#include "display/render/GlObject.h"

namespace display {

/// The taps on one side of a blur, the centre included.
constexpr std::size_t BLUR_TAPS = 5;

/// One of the renderer's shaders, compiled and linked.
class ShaderProgram {
public:
    /// Throws `base::Error` with the driver's complaint.
    explicit ShaderProgram(Shader shader);

    /// `projection` holds the scale and the shift from pixels to clip space.
    void use(const std::array<float, 4>& projection);
    [[nodiscard]] int uniform(const char* name) const;

private:
    GlObject _program{GlObject::Kind::Program};
    int _projectionUniform;
    std::array<float, 4> _projection{};
};

} // namespace display
