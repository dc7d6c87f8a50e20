#include "display/texture/TexturePage.h"

#include "base/Log.h"
#include "base/WorkerPool.h"
#include "display/render/DrawTypes.h"
#include "platform/Window.h"

#include <GLES3/gl3.h>
// After the core header, whose types it needs.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace display {
namespace {

static_assert(std::endian::native == std::endian::little, "Texels are packed as words");

/// Large pictures are converted in strips, so that no second copy of them is ever held.
constexpr int STRIP_ROWS = 64;
/// Rows of a large picture that go up in one call.
constexpr int BAND_ROWS = 512;
/// From this size on a picture is converted on the workers.
constexpr std::size_t PARALLEL_PIXELS = 1 << 19;

/// Mesa's software renderer has a path for BGRA textures that fills pixels more than twice as fast.
GLenum preferredFormat() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA;
}

/// Premultiplies 0xAARRGGBB, whose bytes are in BGRA order as it stands.
std::uint32_t toTexel(std::uint32_t argb, GLenum format) {
    const std::uint32_t alpha = argb >> 24;
    // Nearly all of an atlas is either empty or solid.
    if (alpha == 0)
        return 0;
    if (alpha == 0xFF && format != GL_RGBA)
        return argb;
    const auto scaled = [&](int shift) {
        const std::uint32_t product = (argb >> shift & 0xFF) * alpha + 128;
        return (product + (product >> 8)) >> 8;
    };
    const int redShift = format == GL_RGBA ? 0 : 16;
    return alpha << 24 | scaled(16) << redShift | scaled(8) << 8 | scaled(0) << (16 - redShift);
}

} // namespace

TexturePage::TexturePage(const platform::Bitmap& picture, Texture::Loader loader, bool mipmaps)
    : _width(picture.width()), _height(picture.height()), _loader(std::move(loader)), _mipmapsAllowed(mipmaps) {
    if (platform::Window::contextId() != 0)
        upload(picture);
}

TexturePage::TexturePage(const platform::BandedPicture& picture, Texture::Loader loader, bool mipmaps)
    : _width(picture.width()), _height(picture.height()), _loader(std::move(loader)), _mipmapsAllowed(mipmaps) {
    if (platform::Window::contextId() != 0)
        upload(picture);
}

TexturePage::TexturePage(int width, int height) : _width(width), _height(height) {}

unsigned TexturePage::glName() {
    if (resident())
        return _texture.name();
    try {
        if (_loader)
            upload(_loader());
    } catch (const std::exception& error) {
        base::log::error("Texture restoration failed: {}", error.what());
    }
    if (!resident())
        allocate();
    return _texture.name();
}

int TexturePage::levelFor(double texelsPerPixel) {
    // Bilinear filtering is sound down to half size, and both sharper and cheaper than blending two levels.
    constexpr double BILINEAR_LIMIT = 2.1;
    int level = 0;
    for (; _mipmapsAllowed && texelsPerPixel > BILINEAR_LIMIT && level < MAX_MIPMAP_LEVEL; texelsPerPixel /= 2)
        ++level;
    if (level > 0 && !(_mipmapsMade && resident())) {
        glBindTexture(GL_TEXTURE_2D, glName());
        glGenerateMipmap(GL_TEXTURE_2D);
        _mipmapsMade = true;
    }
    return level;
}

void TexturePage::write(int x, int y, const platform::Bitmap& picture) {
    glBindTexture(GL_TEXTURE_2D, glName());
    copyIn(x, y, picture);
}

void TexturePage::allocate() {
    _texture = GlObject(GlObject::Kind::Texture);
    _format = preferredFormat();
    _mipmapsMade = false;
    glBindTexture(GL_TEXTURE_2D, _texture.name());
    // Samplers decide the filter. This one only keeps the driver from reserving memory for reduced copies.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(_format), _width, _height, 0, _format, GL_UNSIGNED_BYTE, nullptr);
}

void TexturePage::upload(const platform::Bitmap& picture) {
    allocate();
    _opaque = copyIn(0, 0, picture);
}

void TexturePage::fill(const platform::BandedPicture& picture, Texture::Loader loader) {
    if (picture.width() != _width || picture.height() != _height)
        throw std::invalid_argument("A picture fills only a page of its own size");
    // A blank page has no loader, so this allocates at most.
    glBindTexture(GL_TEXTURE_2D, glName());
    _loader = std::move(loader);
    copyIn(picture);
}

void TexturePage::upload(const platform::BandedPicture& picture) {
    allocate();
    copyIn(picture);
}

void TexturePage::copyIn(const platform::BandedPicture& picture) {
    // Premultiplied once for each colour rather than once for each pixel.
    std::vector<std::uint32_t> texels(picture.palette().size());
    std::ranges::transform(picture.palette(), texels.begin(),
                           [format = _format](std::uint32_t argb) { return toTexel(argb, format); });
    // Each band is expanded by all workers, a strip each, and then goes up at once.
    const auto width = static_cast<std::size_t>(picture.width());
    std::vector<std::uint32_t, platform::Unfilled<std::uint32_t>> band(width * std::min(BAND_ROWS, picture.height()));
    for (int top = 0; top < picture.height(); top += BAND_ROWS) {
        const int rows = std::min(BAND_ROWS, picture.height() - top);
        const auto strips = static_cast<std::size_t>((rows + STRIP_ROWS - 1) / STRIP_ROWS);
        base::WorkerPool::forEach(strips, [&](std::size_t strip) {
            const int first = static_cast<int>(strip) * STRIP_ROWS;
            const int count = std::min(STRIP_ROWS, rows - first);
            picture.expand(top + first, count, texels,
                           std::span(band).subspan(first * width, static_cast<std::size_t>(count) * width));
        });
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, picture.width(), rows, _format, GL_UNSIGNED_BYTE, band.data());
    }
    _opaque = std::ranges::all_of(picture.palette(), [](std::uint32_t argb) { return argb >> 24 == 0xFF; });
}

bool TexturePage::copyIn(int x, int y, const platform::Bitmap& picture) {
    const auto width = static_cast<std::size_t>(picture.width());
    // A large picture is converted by all workers, a strip each, a band at a time; a small one here alone.
    const int bandRows = picture.pixels().size() >= PARALLEL_PIXELS ? BAND_ROWS : STRIP_ROWS;
    std::vector<std::uint32_t, platform::Unfilled<std::uint32_t>> band(width * std::min(bandRows, picture.height()));
    std::atomic<bool> opaque = true;
    for (int top = 0; top < picture.height(); top += bandRows) {
        const int rows = std::min(bandRows, picture.height() - top);
        const auto strips = static_cast<std::size_t>((rows + STRIP_ROWS - 1) / STRIP_ROWS);
        base::WorkerPool::forEach(strips, [&](std::size_t strip) {
            const auto first = static_cast<std::size_t>(strip) * STRIP_ROWS * width;
            const auto count = std::min<std::size_t>(STRIP_ROWS * width, rows * width - first);
            const auto from = picture.pixels().subspan(top * width + first, count);
            std::ranges::transform(from, band.begin() + static_cast<std::ptrdiff_t>(first),
                                   [format = _format](std::uint32_t argb) { return toTexel(argb, format); });
            if (!std::ranges::all_of(from, [](std::uint32_t argb) { return argb >> 24 == 0xFF; }))
                opaque = false;
        });
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + top, picture.width(), rows, _format, GL_UNSIGNED_BYTE, band.data());
    }
    return opaque;
}

} // namespace display
