#pragma once

#include "base/ByteBuffer.h"
#include "base/Value.h"

/// AMF3, the format of the save store, the cloud copies and the caches. Each value has reference tables of its own,
/// so several can follow one another in a stream.
namespace base::amf3 {

/// What a decoder may spend on one value, whatever the bytes claim.
struct Limits {
    int depth = 32;
    /// Memory of the decoded tree, in which everything that is referred to counts once for each reference.
    std::size_t bytes = 128U << 20U;
};

void write(ByteWriter& output, const Value& value);
[[nodiscard]] Bytes encode(const Value& value);

/// Throws `Error` for malformed bytes, a cyclic value, a type that `Value` cannot hold, or a broken limit.
[[nodiscard]] Value read(ByteReader& input, Limits limits = {});
/// As `read`, for bytes that hold one value and nothing else.
[[nodiscard]] Value decode(ByteView bytes, Limits limits = {});

} // namespace base::amf3
