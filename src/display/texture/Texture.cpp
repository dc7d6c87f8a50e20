/*
 * Builds textures from decoded pictures and cuts regions out of them without copying pixels.
 * Loading ends in a shared `TexturePage`, and `region` only computes new rectangles on that page,
 * so a region can be cut from a region.
 */
#include "display/texture/Texture.h"

#include "display/texture/TexturePage.h"

namespace display {

// `page` must not be null. At a scale of 2, a page 200 pixels wide is 100 units wide.
Texture::Texture(std::shared_ptr<TexturePage> page, double scale)
    : _page(std::move(page)), _uv{0, 0, 1, 1}, _content{0, 0, _page->width() / scale, _page->height() / scale},
      _size{_content.width, _content.height}, _scale(scale) {}

Texture Texture::load(Loader loader, const TextureOptions& options) {
    const platform::Bitmap decoded = loader();
    return load(decoded, std::move(loader), options);
}

Texture Texture::load(const platform::Bitmap& decoded, Loader loader, const TextureOptions& options) {
    if (decoded.pixels().empty())
        return {};
    return Texture(std::make_shared<TexturePage>(decoded, std::move(loader), options.mipmaps), options.scale);
}

Texture Texture::load(const platform::BandedPicture& decoded, Loader loader, const TextureOptions& options) {
    return Texture(std::make_shared<TexturePage>(decoded, std::move(loader), options.mipmaps), options.scale);
}

Texture Texture::fromBitmap(platform::Bitmap bitmap, const TextureOptions& options) {
    // The loader owns the bitmap and returns a copy on each call.
    return load([bitmap = std::move(bitmap)] { return bitmap; }, options);
}

Texture Texture::region(const Rect& area, const std::optional<Rect>& frame) const {
    if (!_page)
        return {};
    const Rect stored = area.intersected(_content);
    // At a scale of 2 on a page of 400 pixels, one unit is 0.005 of the page.
    const Point uvPerUnit{_scale / _page->width(), _scale / _page->height()};

    Texture part = *this;
    part._uv = {_uv.x + (stored.x - _content.x) * uvPerUnit.x, _uv.y + (stored.y - _content.y) * uvPerUnit.y,
                stored.width * uvPerUnit.x, stored.height * uvPerUnit.y};
    const Rect outer = frame.value_or(Rect{0, 0, area.width, area.height});
    // An area at 10, 10 with a frame at -2, -3 has its pixels at 2, 3 of the untrimmed size.
    part._content = stored.translated(Point{} - area.topLeft() - outer.topLeft());
    part._size = {outer.width, outer.height};
    return part;
}

} // namespace display
