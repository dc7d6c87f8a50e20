/*
 * Attaches a texture page to a framebuffer of its own, which the constructor leaves bound.
 */
#include "display/render/RenderTarget.h"

#include <GLES3/gl3.h>

namespace display {

RenderTarget::RenderTarget(int width, int height) : _page(width, height) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _page.glName(), 0);
}

} // namespace display
