/*
 * Hashes in one call, with room for 32 digits and the closing zero.
 */
#include "base/Digest.h"

#include <md5.h>

#include <array>

namespace base {

std::string md5(ByteView bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(bytes.data(), bytes.size(), digits.data());
}

} // namespace base
