#pragma once

#include "base/Bytes.h"

#include <cstdint>

namespace platform {

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    /// What the header of a PNG, JPEG or WebP file claims. A few bytes can claim gigabytes of pixels, and a decoder
    /// reserves them before it finds out, so ask this first. Throws `base::Error` for any other file.
    [[nodiscard]] static PictureSize of(base::ByteView file);

    /// Throws `base::Error` when a side is longer.
    void requireWithin(std::uint32_t maxSide) const;
};

} // namespace platform
