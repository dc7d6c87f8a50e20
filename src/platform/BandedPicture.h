#pragma once

#include "base/Bytes.h"
#include "platform/Bitmap.h"
#include "platform/PictureSize.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

/// A palette picture as the art pipeline cuts it into bands of rows, each a zstd frame of colour indices, so that all
/// workers decode one picture at once. It holds a byte a pixel until it is expanded through its palette, which is a
/// quarter of its bitmap.
class BandedPicture {
public:
    /// True when the file begins as such a picture does.
    [[nodiscard]] static bool recognises(base::ByteView file);
    /// What the first 24 bytes of such a picture claim; nothing for another file or an absurd size.
    [[nodiscard]] static std::optional<PictureSize> sizeOf(base::ByteView header);
    /// Decodes every band on the worker pool. Throws `base::Error` when the file is damaged or absurdly large.
    [[nodiscard]] static BandedPicture decode(base::ByteView file);

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    /// 0xAARRGGBB, not premultiplied.
    [[nodiscard]] std::span<const std::uint32_t> palette() const { return _palette; }
    /// A row after another; each index is within the palette.
    [[nodiscard]] std::span<const std::uint8_t> indices() const { return _indices; }

    /// Writes `rows` rows from `top` on through `colours`, which stands for the palette, a row after another.
    void expand(int top, int rows, std::span<const std::uint32_t> colours, std::span<std::uint32_t> out) const;
    /// Expanded on the worker pool.
    [[nodiscard]] Bitmap toBitmap() const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _palette;
    std::vector<std::uint8_t, Unfilled<std::uint8_t>> _indices;
};

} // namespace platform
