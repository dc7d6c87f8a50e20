/*
 * Turns numbers into big-endian bytes and back. Signed and floating-point values pass through
 * unsigned integers of the same width, so each read method must mirror its write method in size
 * and order. The stream holds no type marks or lengths of its own: the caller has to read in the
 * order of writing.
 */
#pragma once

#include "base/Bytes.h"

#include <bit>
#include <utility>

namespace base {

/// Reads big-endian numbers from bytes that it does not own. Reading past the end throws `Error`.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : _rest(bytes) {}

    std::uint8_t readByte() { return readBytes(1)[0]; }
    std::uint32_t readUint32() { return static_cast<std::uint32_t>(readUnsigned(4)); }
    std::int32_t readInt32() { return static_cast<std::int32_t>(readUint32()); }
    float readFloat() { return std::bit_cast<float>(readUint32()); }
    double readDouble() { return std::bit_cast<double>(readUnsigned(8)); }
    ByteView readBytes(std::size_t count);

    [[nodiscard]] std::size_t remaining() const { return _rest.size(); }

private:
    std::uint64_t readUnsigned(std::size_t size);

    // What is still unread. The bytes must outlive the reader and the views that `readBytes`
    // gives, which point into them.
    ByteView _rest;
};

/// Appends big-endian numbers to a growing buffer.
class ByteWriter {
public:
    void writeByte(std::uint8_t value) { _bytes.push_back(value); }
    void writeUint32(std::uint32_t value) { writeUnsigned(value, 4); }
    void writeInt32(std::int32_t value) { writeUint32(static_cast<std::uint32_t>(value)); }
    void writeFloat(float value) { writeUint32(std::bit_cast<std::uint32_t>(value)); }
    void writeDouble(double value) { writeUnsigned(std::bit_cast<std::uint64_t>(value), 8); }
    void writeBytes(ByteView bytes);

    [[nodiscard]] const Bytes& bytes() const { return _bytes; }
    // Leaves the writer empty and ready for another use.
    [[nodiscard]] Bytes take() { return std::exchange(_bytes, {}); }

private:
    void writeUnsigned(std::uint64_t value, unsigned size);

    Bytes _bytes;
};

} // namespace base
