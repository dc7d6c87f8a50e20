#pragma once

#include "display/texture/TexturePage.h"

namespace display {

/// A texture page that can be drawn into.
class RenderTarget {
public:
    RenderTarget(int width, int height);

    [[nodiscard]] TexturePage& page() { return _page; }
    [[nodiscard]] Point size() const { return pointOf(_page.width(), _page.height()); }
    [[nodiscard]] unsigned framebuffer() const { return _framebuffer.name(); }
    /// False once its context is gone, and its pixels with it.
    [[nodiscard]] bool alive() const { return _framebuffer.alive(); }

private:
    TexturePage _page;
    GlObject _framebuffer{GlObject::Kind::Framebuffer};
};

} // namespace display
