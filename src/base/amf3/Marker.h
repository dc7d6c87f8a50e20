#pragma once

#include <cstdint>

namespace base::amf3 {

/// The byte that opens a value and gives its type.
enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Array = 0x09,
    Object = 0x0A,
    ByteArray = 0x0C,
    IntVector = 0x0D,
    UintVector = 0x0E,
    NumberVector = 0x0F,
    ObjectVector = 0x10,
};

/// Lengths and integers are 29 bits wide.
constexpr std::uint32_t U29_MASK = (1U << 29U) - 1;

/// The low bits of a header. Without `INLINE_VALUE` the rest of it is an index into a reference table.
constexpr std::uint32_t INLINE_VALUE = 1;
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNALIZABLE = 4;
constexpr std::uint32_t DYNAMIC = 8;

} // namespace base::amf3
