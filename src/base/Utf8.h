#pragma once

#include <string>
#include <string_view>

namespace base::utf8 {

/// Malformed bytes become U+FFFD.
[[nodiscard]] std::u32string decode(std::string_view text);
[[nodiscard]] std::string encode(std::u32string_view characters);

/// In characters, not bytes.
[[nodiscard]] std::size_t length(std::string_view text);
/// The first `count` characters.
[[nodiscard]] std::string_view prefix(std::string_view text, std::size_t count);

/// For Latin and Cyrillic letters, whatever the system's locale.
[[nodiscard]] char32_t toUpper(char32_t character);
[[nodiscard]] std::string toUpper(std::string_view text);

} // namespace base::utf8
