#pragma once

#include "base/Bytes.h"

namespace base {

enum class Compression { Zlib, RawDeflate };

[[nodiscard]] Bytes compress(ByteView bytes, Compression format);

/// Throws `Error` for a damaged or cut-off stream, and for one that holds more than `maxSize` bytes.
[[nodiscard]] Bytes uncompress(ByteView bytes, Compression format, std::size_t maxSize);

} // namespace base
