/*
 * Holds the AMF3 codec to exact bytes. One table is run through encode and decode, hand-written
 * bytes cover references to whole objects, and malformed input has to end in Error. Values are
 * compared by content, so a shared object equals two separate copies.
 */
#include "base/Amf3.h"

#include "base/Error.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Amf3, WritesTheBytesThatPeersExpect) {
    // The second point is written out again and only its class description is a reference (0x01,
    // traits 0). Strings are shared too: the second "ab" is 0x00, index 0, and the empty string
    // takes no index.
    const Object point{{{"x", 1}}, "P"};
    const std::pair<Value, Bytes> cases[] = {
        {Value(), {0x01}},
        {true, {0x03}},
        {127, {0x04, 0x7F}},
        {128, {0x04, 0x81, 0x00}},
        {16384, {0x04, 0x81, 0x80, 0x00}},
        {2097152, {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {-1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {1.5, {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {Array{"ab", "", "ab"}, {0x09, 0x07, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x01, 0x06, 0x00}},
        {Object{{{"k", false}}}, {0x0A, 0x0B, 0x01, 0x03, 'k', 0x02, 0x01}},
        {Array{point, point}, {0x09, 0x05, 0x01, 0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x01, 0x0A, 0x01, 0x04, 0x01}},
        {Bytes{7, 8}, {0x0C, 0x05, 7, 8}},
        {UintVector{3333}, {0x0E, 0x03, 0x00, 0, 0, 0x0D, 0x05}},
        {IntVector{-2}, {0x0D, 0x03, 0x00, 0xFF, 0xFF, 0xFF, 0xFE}},
        {ObjectVector{"P", {Value()}}, {0x10, 0x03, 0x00, 0x03, 'P', 0x01}},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(amf3::encode(value), bytes);
        EXPECT_TRUE(amf3::decode(bytes) == value) << testing::PrintToString(bytes);
    }
    // An AMF3 integer has 29 signed bits and ends at 2^28 - 1, so 2^28 has to travel as a double.
    EXPECT_EQ(amf3::decode(amf3::encode(1 << 28)).number(), 1 << 28) << "too wide for an integer";
}

TEST(Amf3, FollowsReferencesToEarlierObjects) {
    // [{k: "s"}, reference 1, ["t"], reference 2, string 2]
    const Bytes bytes = {0x09, 0x0B, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'k', 0x06, 0x03, 's',  0x01,
                         0x0A, 0x02, 0x09, 0x03, 0x01, 0x06, 0x03, 't', 0x09, 0x04, 0x06, 0x04};
    // Objects and arrays share one numbering, with the outer array as 0, while strings have their
    // own. So 0x04 is index 2 in both: ["t"] after 0x09, "t" after 0x06.
    const Object object{{{"k", "s"}}};
    EXPECT_TRUE(amf3::decode(bytes) == Value(Array{object, object, Array{"t"}, Array{"t"}, "t"}));
}

// Array 1 is empty and each level names the array before it twice, so 202 bytes unfold into 2^28
// empty arrays. LEVELS may not pass 62, because the count and the references are written as
// one-byte numbers.
Bytes referenceBomb() {
    constexpr std::uint8_t LEVELS = 28;
    Bytes bytes = {0x09, (LEVELS + 1) * 2 + 1, 0x01, 0x09, 0x01, 0x01};
    for (std::uint8_t level = 1; level <= LEVELS; ++level) {
        const auto previous = static_cast<std::uint8_t>(level * 2);
        bytes.insert(bytes.end(), {0x09, 0x05, 0x01, 0x09, previous, 0x09, previous});
    }
    return bytes;
}

TEST(Amf3, RefusesBadBytes) {
    // The claimed length is 2^27 - 1 doubles, about 1 GiB, with no element behind it. The type
    // 0xFF refers to an object that does exist, so a reference that resolves must not excuse an
    // unknown type.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"unknown type", {0x7F, 0x01}},
        {"unknown type by reference", {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0xFF, 0x02}},
        {"unnamed sealed member", {0x0A, 0x13, 0x03, 'C', 0x01, 0x01}},
        {"cut-off string", {0x06, 0x09, 'a'}},
        {"dangling reference", {0x06, 0x02}},
        {"cycle", {0x09, 0x03, 0x01, 0x09, 0x00}},
        {"claimed length", {0x0F, 0xBF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"externalizable", {0x0A, 0x07, 0x03, 'X'}},
        {"trailing byte", {0x01, 0x01}},
        {"reference bomb", referenceBomb()},
    };
    // The bomb nests only about thirty deep, below the depth limit, which leaves the limit of 1
    // MiB to stop it.
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW((void)amf3::decode(bytes, {.depth = 64, .bytes = 1U << 20U}), Error) << name;
}

} // namespace
} // namespace base
