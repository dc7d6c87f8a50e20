/*
 * Turns a string into positioned glyphs, in steps that the `TextLayout` constructor runs in order.
 * `measure` gives each character a font, an advance and a gap, `breakLines` cuts the letters into
 * lines, and the constructor then walks the lines with a pen. A `Line` only views the letters, so
 * the measured vector must outlive the lines. Fonts measure for a size of 1, and the results are
 * multiplied by the size of the format.
 */
#include "display/text/TextLayout.h"

#include "base/Math.h"
#include "base/Utf8.h"
#include "display/text/Font.h"
#include "display/text/Fonts.h"

#include <algorithm>
#include <span>

namespace display {
namespace {

constexpr char32_t NO_BREAK_SPACE = 0xA0;
/// Lets a text fit a box that was given its own measured width.
constexpr double WIDTH_TOLERANCE = 1e-6;

struct Letter {
    Font* font;
    char32_t character;
    double advance;
    /// Kerning and spacing between the letter before and this one.
    double gap;
    // Kept apart from `isSpace`, since a tab or a no-break space becomes a space that offers no
    // break.
    bool breakAfter;

    [[nodiscard]] bool isSpace() const { return character == U' '; }
};

struct Line {
    std::span<const Letter> letters;
    // Leaves out the gap before the first letter and any stretching of spaces.
    double width;
    bool endsParagraph;
};

// A character that no font has stays in the text, measured with the main font, and is noted in
// `missing` once.
std::vector<Letter> measure(std::u32string_view text, const TextFormat& format, Font& font, std::u32string& missing) {
    std::vector<Letter> letters;
    for (const char32_t written : text) {
        if (written == U'\r')
            continue;
        const char32_t character = written == NO_BREAK_SPACE || written == U'\t' ? U' ' : written;
        // A line break takes the main font unasked, so it is never reported as missing.
        Font* source = character == U'\n' || font.has(character) ? &font : Fonts::getInstance().fallbackFor(character);
        if (!source) {
            source = &font;
            if (missing.find(character) == std::u32string::npos)
                missing += character;
        }
        const Letter* before = letters.empty() ? nullptr : &letters.back();
        const double kerning = before && before->font == source ? source->kerning(before->character, character) : 0;
        // "well-known" may break after its hyphen, while in "at -5" the hyphen follows a space and
        // stays with the digit.
        const bool joinsWords = written == U'-' && before && !before->isSpace();
        letters.push_back({source, character, source->advance(character) * format.size,
                           kerning * format.size + format.letterSpacing, written == U' ' || joinsWords});
    }
    return letters;
}

Line makeLine(std::span<const Letter> letters, bool endsParagraph) {
    // Spaces left at a wrap would push centred and right-aligned lines aside. Those at the end of
    // a paragraph are kept.
    while (!endsParagraph && !letters.empty() && letters.back().isSpace())
        letters = letters.first(letters.size() - 1);
    // Cancels the first gap in the sum: three letters of 10 with gaps of 1 give -1 + 33 = 32.
    double width = letters.empty() ? 0 : -letters.front().gap;
    for (const Letter& letter : letters)
        width += letter.gap + letter.advance;
    return {letters, width, endsParagraph};
}

/// How many letters of a paragraph go on its first line.
std::size_t lineLength(std::span<const Letter> letters, double limit, bool& wordCut) {
    std::size_t lastBreak = 0;
    double width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        width += letters[i].advance + (i > 0 ? letters[i].gap : 0);
        // With a limit of 50 and letters of 10, "aaa bbb" passes it at the second b, and the line
        // takes the 4 letters up to the last break. Spaces may hang over the limit. Testing `i >
        // 0` grants a line at least one letter, without which `breakLines` would never end.
        if (i > 0 && !letters[i].isSpace() && width > limit + WIDTH_TOLERANCE) {
            wordCut = wordCut || lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
        if (letters[i].breakAfter)
            lastBreak = i + 1;
    }
    return letters.size();
}

std::vector<Line> breakLines(std::span<const Letter> letters, double limit, bool& wordCut) {
    std::vector<Line> lines;
    for (auto start = letters.begin();; ++start) {
        const auto end = std::ranges::find(start, letters.end(), U'\n', &Letter::character);
        // Runs at least once, so an empty paragraph still gives a line, and "a\n" gives two.
        do {
            const std::span<const Letter> rest(start, end);
            const auto taken = rest.first(lineLength(rest, limit, wordCut));
            start += std::ssize(taken);
            lines.push_back(makeLine(taken, start == end));
        } while (start != end);
        if (end == letters.end())
            return lines;
    }
}

// `spare` may be negative: text wider than its box sticks out on both sides when centred, and on
// the left when right-aligned.
double indentOf(Align align, double spare) {
    if (align == Align::Center)
        return spare / 2;
    return align == Align::Right ? spare : 0;
}

/// What each space of a line grows by.
double stretchOf(const Line& line, Align align, double spare) {
    const auto spaces = std::ranges::count_if(line.letters, &Letter::isSpace);
    return align == Align::Justify && !line.endsParagraph && spaces > 0 ? spare / static_cast<double>(spaces) : 0;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, std::optional<double> boxWidth, bool wrap)
    : size(format.size) {
    Font* font = Fonts::getInstance().find(format.font, format.bold);
    // Leaves zero lines and a zero extent.
    if (!font || text.empty())
        return;
    const auto letters = measure(base::utf8::decode(text), format, *font, missing);
    const auto broken = breakLines(letters, wrap && boxWidth ? *boxWidth : base::INFINITE, wordCut);

    const double step = font->lineHeight() * size + format.leading;
    lines = static_cast<int>(broken.size());
    width = std::ranges::max(broken, {}, &Line::width).width;
    // Leading lies only between lines: 3 lines with a step of 14 and a leading of 2 are 40 high.
    height = lines * step - format.leading;
    const double room = boxWidth.value_or(width);
    left = indentOf(format.align, room - width);

    Point pen{0, font->ascent() * size};
    for (const Line& line : broken) {
        const double stretch = stretchOf(line, format.align, room - line.width);
        // Starts one gap early, as the loop adds the gap of the first letter too.
        pen.x = indentOf(format.align, room - line.width) - (line.letters.empty() ? 0 : line.letters.front().gap);
        for (const Letter& letter : line.letters) {
            pen.x += letter.gap;
            if (!letter.isSpace())
                glyphs.push_back({letter.font, letter.character, pen});
            pen.x += letter.advance + (letter.isSpace() ? stretch : 0);
        }
        pen.y += step;
    }
}

} // namespace display
