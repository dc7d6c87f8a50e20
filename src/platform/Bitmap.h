#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

/// Leaves new elements of a vector as they come from the allocator, so that their pages are first touched by
/// whichever thread writes them.
template <typename T>
struct Unfilled : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = Unfilled<U>;
    };
    Unfilled() = default;
    template <typename U>
    explicit Unfilled(const Unfilled<U>& /*other*/) {}

    template <typename U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

/// A picture in memory: rows from the top, each pixel 0xAARRGGBB, not premultiplied. Nothing here needs a window, and
/// decoding may run on any thread.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t argb = 0);
    /// Its pixels are undefined until written.
    [[nodiscard]] static Bitmap unfilled(int width, int height);

    /// Decodes a PNG, JPEG or WebP file, or a `BandedPicture`. Throws `base::Error` when it is none, is damaged or is
    /// absurdly large.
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
    std::vector<std::uint32_t, Unfilled<std::uint32_t>> _pixels;
};

} // namespace platform
