#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// A picture in memory: rows from the top, each pixel 0xAARRGGBB, not premultiplied. Nothing here needs a window, and
/// decoding may run on any thread.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t argb = 0);

    /// Decodes a PNG, JPEG or WebP file. Throws `base::Error` when it is none, is damaged or is absurdly large.
    [[nodiscard]] static Bitmap decode(base::ByteView file);
    [[nodiscard]] base::Bytes encodePng() const;

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] std::uint32_t pixel(int x, int y) const { return _pixels.at(indexOf(x, y)); }
    void setPixel(int x, int y, std::uint32_t argb) { _pixels.at(indexOf(x, y)) = argb; }
    [[nodiscard]] std::span<const std::uint32_t> pixels() const { return _pixels; }
    [[nodiscard]] std::span<std::uint32_t> pixels() { return _pixels; }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    [[nodiscard]] std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

} // namespace platform
