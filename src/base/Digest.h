#pragma once

#include "base/Bytes.h"

#include <string>

namespace base {

/// The MD5 digest as 32 lowercase hexadecimal digits. It detects damage; it is no defence against an attacker.
[[nodiscard]] std::string md5(ByteView bytes);

[[nodiscard]] inline std::string md5(std::string_view text) {
    return md5(asBytes(text));
}

} // namespace base
