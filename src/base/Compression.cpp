/*
 * Packs and unpacks whole buffers with zlib, in a single call for packing and in a loop with a
 * growing buffer for unpacking. Both start from a stream over the input and leave its clean-up to
 * a guard, so that a throw frees zlib's state too.
 */
#include "base/Compression.h"

#include "base/Error.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace base {
namespace {

constexpr int MEMORY_LEVEL = 8;
constexpr std::size_t FIRST_OUTPUT_SIZE = 4096;
// Half the range of zlib's counters leaves room for the extra byte in `uncompress` and for the
// margin that `deflateBound` adds.
constexpr std::size_t MAX_PIECE_SIZE = std::numeric_limits<uInt>::max() / 2;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_streamp)>;

int windowBits(Compression format) {
    // zlib takes a negative size to mean raw deflate data, without header or checksum.
    return format == Compression::Zlib ? MAX_WBITS : -MAX_WBITS;
}

z_stream streamOver(ByteView bytes) {
    if (bytes.size() > MAX_PIECE_SIZE)
        throw Error("{} bytes are too many for one stream", bytes.size());
    z_stream stream{};
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

} // namespace

Bytes compress(ByteView bytes, Compression format) {
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits(format), MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("cannot start compressing");
    const StreamEnd end(&stream, deflateEnd);

    // The bound is large enough for any outcome, so one call with `Z_FINISH` must reach the end of
    // the stream.
    Bytes output(deflateBound(&stream, bytes.size()));
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw Error("cannot compress");
    output.resize(stream.total_out);
    return output;
}

Bytes uncompress(ByteView bytes, Compression format, std::size_t maxSize) {
    z_stream stream = streamOver(bytes);
    if (inflateInit2(&stream, windowBits(format)) != Z_OK)
        throw Error("cannot start uncompressing");
    const StreamEnd end(&stream, inflateEnd);

    // One byte over the limit tells a stream that fills it exactly from one that exceeds it.
    const std::size_t capacity = std::min(maxSize, MAX_PIECE_SIZE) + 1;
    Bytes output;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out < capacity) {
        // Doubles up to the capacity: with a `maxSize` of 10000 the buffer grows from 4096 to 8192
        // and then 10001 bytes.
        output.resize(std::min(std::max(2 * stream.total_out, FIRST_OUTPUT_SIZE), capacity));
        // Set anew on each pass, because resizing may have moved the buffer.
        stream.next_out = output.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(output.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    // Tested before the status, which may still be `Z_OK` when the capacity stops the loop. Input
    // that is cut off ends the loop with an error status instead.
    if (stream.total_out >= capacity)
        throw Error("the compressed data holds more than {} bytes", maxSize);
    if (status != Z_STREAM_END)
        throw Error("the compressed data is damaged");
    output.resize(stream.total_out);
    return output;
}

} // namespace base
