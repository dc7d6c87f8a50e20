#pragma once

#include <span>
#include <string>
#include <string_view>

namespace data::Text {

/// The form of a word that goes with the number, by the rule of "en", or of "ru", "uk" and "be". Where the rule
/// asks for more forms than are given, the last one serves.
[[nodiscard]] std::string declension(int number, std::span<const std::string> forms, std::string_view language = "en");

/// Puts the number in place of the first "%s", and its form in place of each set such as "(star|stars)".
[[nodiscard]] std::string withCount(std::string pattern, int number, std::string_view language);

/// Replaces each "{KEY}" by that key's text, and each backslash followed by "n" by a line break.
[[nodiscard]] std::string replacePlaceholders(std::string_view text);

/// Unchanged when the mark does not occur.
[[nodiscard]] std::string replaceFirst(std::string text, std::string_view mark, std::string_view replacement);

[[nodiscard]] std::string zeroPad(int number, int width);

} // namespace data::Text

namespace data::TimeFormat {

/// "hh:mm:ss", cut to the second. A negative time, or none, is "00:00:00".
[[nodiscard]] std::string format(double seconds);

} // namespace data::TimeFormat
