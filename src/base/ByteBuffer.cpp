/*
 * Takes bytes off the front of a view and appends them to the back of a buffer, with the highest
 * byte of a number first.
 */
#include "base/ByteBuffer.h"

#include "base/Error.h"

namespace base {

ByteView ByteReader::readBytes(std::size_t count) {
    // Checked before anything moves, so a failed read leaves the position as it was.
    if (count > _rest.size())
        throw Error("the data ends {} bytes early", count - _rest.size());
    const ByteView bytes = _rest.first(count);
    _rest = _rest.subspan(count);
    return bytes;
}

std::uint64_t ByteReader::readUnsigned(std::size_t size) {
    std::uint64_t value = 0;
    // The bytes 01 02 give 1 * 256 + 2 = 258.
    for (const std::uint8_t byte : readBytes(size))
        value = value << 8U | byte;
    return value;
}

void ByteWriter::writeBytes(ByteView bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::writeUnsigned(std::uint64_t value, unsigned size) {
    // For four bytes the shifts are 24, 16, 8 and 0.
    while (size-- > 0)
        writeByte(static_cast<std::uint8_t>(value >> (8 * size)));
}

} // namespace base
