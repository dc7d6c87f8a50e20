/*
 * Converts between UTF-8 and code points. Reading goes through `takeCharacter`, which removes at
 * least one byte, so the loops in `decode`, `length` and `prefix` end on malformed input and agree
 * on what one character is. Uppercasing a text decodes it, maps its characters and encodes the
 * result.
 */
#include "base/Utf8.h"

#include <array>
#include <bit>

namespace base::utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

/// By the number of continuation bytes: the lowest character that needs them, and the mark of the leading byte.
constexpr std::array<char32_t, 4> LOWEST = {0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 4> LEAD_MARK = {0, 0xC0, 0xE0, 0xF0};

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading ones is the sequence's length: none for ASCII, one for a stray
    // continuation byte. For C3 A9 it is 2, the mask 0x1F leaves 3, and 3 << 6 | 0x29 gives
    // U+00E9.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size == 0)
        return lead;
    if (size == 1 || size > LOWEST.size())
        return REPLACEMENT;

    char32_t character = lead & (0x7FU >> size);
    for (std::size_t i = 1; i < size; ++i) {
        // The unfit byte stays in the text and starts the next character, so C3 41 reads as U+FFFD
        // and then A.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return REPLACEMENT;
        character = character << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    // Rejects overlong forms such as C0 80, which would decode to 0.
    return character < LOWEST[size - 1] || character > LAST_CHARACTER ? REPLACEMENT : character;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::size_t continuations = LOWEST.size() - 1;
        while (character < LOWEST[continuations])
            --continuations;
        text += static_cast<char>(LEAD_MARK[continuations] | character >> (6 * continuations));
        while (continuations-- > 0)
            text += static_cast<char>(0x80U | (character >> (6 * continuations) & 0x3FU));
    }
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        takeCharacter(text);
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        takeCharacter(rest);
    // The view shares the caller's bytes and ends between two characters.
    return text.substr(0, text.size() - rest.size());
}

char32_t toUpper(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    // The ranges leave out ÷, and ÿ, whose capital lies outside Latin-1.
    if (within(U'a', U'z') || within(U'à', U'ö') || within(U'ø', U'þ') || within(U'а', U'я'))
        return character - (U'a' - U'A');
    // These capitals lie 80 below, not 32: U+0451 becomes U+0401.
    return within(U'ѐ', U'џ') ? character - (U'ё' - U'Ё') : character;
}

std::string toUpper(std::string_view text) {
    std::u32string characters = decode(text);
    for (char32_t& character : characters)
        character = toUpper(character);
    return encode(characters);
}

} // namespace base::utf8
