#pragma once

#include "base/Census.h"
#include "display/render/GlObject.h"
#include "display/texture/Texture.h"

namespace display {

/// The pixels behind textures, premultiplied, on the GPU. When their context is gone they are fetched again from the
/// loader at the next use; a page without a loader comes back blank.
class TexturePage : public base::Census<TexturePage> {
public:
    TexturePage(const platform::Bitmap& picture, Texture::Loader loader, bool mipmaps);
    TexturePage(const platform::BandedPicture& picture, Texture::Loader loader, bool mipmaps);
    /// A page to draw or copy into. Its pixels are undefined until then.
    TexturePage(int width, int height);

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] bool opaque() const { return _opaque; }
    void setOpaque(bool opaque) { _opaque = opaque; }
    /// False before the first use of a blank page, and after the context was lost.
    [[nodiscard]] bool resident() const { return _texture.alive(); }

    /// The GL name, valid in the present context.
    [[nodiscard]] unsigned glName();
    /// The reduced copy that suits drawing with this many texels to a pixel, made if need be. 0 is the full picture.
    [[nodiscard]] int levelFor(double texelsPerPixel);
    void write(int x, int y, const platform::Bitmap& picture);
    /// Uploads a picture of the page's size into it, and keeps its loader. A blank page that was used already has its
    /// storage on the GPU, so that only the copy is left for now.
    void fill(const platform::BandedPicture& picture, Texture::Loader loader);

private:
    void allocate();
    void upload(const platform::Bitmap& picture);
    void upload(const platform::BandedPicture& picture);
    void copyIn(const platform::BandedPicture& picture);
    /// True when the picture is opaque.
    bool copyIn(int x, int y, const platform::Bitmap& picture);

    int _width;
    int _height;
    Texture::Loader _loader;
    bool _opaque = false;
    bool _mipmapsAllowed = false;
    bool _mipmapsMade = false;
    unsigned _format = 0;
    GlObject _texture;
};

} // namespace display
