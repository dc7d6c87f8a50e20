/*
 * Builds display strings from numbers and localised texts. withCount and replacePlaceholders share
 * one bracket scanner: the first splits the inside into word forms and lets declension pick one,
 * the second looks it up in Resources.
 */
#include "data/Text.h"

#include "base/Math.h"
#include "base/Utf8.h"
#include "data/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace data::Text {
namespace {

// Index 0 goes with 1, 21 or 121, index 1 with 2 to 4 or 22, index 2 with 5 or 30. The last two
// digits are tested first, so that 11 and 111 give 2 although they end in 1.
std::size_t eastSlavicForm(int number) {
    const int lastTwo = number % 100;
    const int last = lastTwo % 10;
    if (lastTwo >= 5 && lastTwo <= 20)
        return 2;
    return last == 1 ? 0 : last >= 2 && last <= 4 ? 1 : 2;
}

std::vector<std::string> splitForms(std::string_view set) {
    std::vector<std::string> forms;
    // The start may equal the size, so that a last bar still opens a form: "a|" gives two, the
    // second empty.
    for (std::size_t start = 0; start <= set.size();) {
        const std::size_t end = std::min(set.find('|', start), set.size());
        std::string form(set.substr(start, end - start));
        form.erase(0, form.find_first_not_of(' '));
        form.erase(form.find_last_not_of(' ') + 1);
        forms.push_back(std::move(form));
        start = end + 1;
    }
    return forms;
}

/// Replaces each stretch from `open` to the next `close` by what `replace` makes of its inside.
template <typename Replace>
std::string replaceBracketed(std::string_view text, char open, char close, Replace replace) {
    std::string result;
    for (;;) {
        const std::size_t start = text.find(open);
        // Without an opening mark, start is npos and this search fails too, so one test covers a
        // missing and an unclosed bracket. The remaining text is then kept as it stands.
        const std::size_t end = text.find(close, start);
        if (end == std::string_view::npos)
            return result.append(text);
        result.append(text.substr(0, start)).append(replace(text.substr(start + 1, end - start - 1)));
        text.remove_prefix(end + 1);
    }
}

} // namespace

std::string declension(int number, std::span<const std::string> forms, std::string_view language) {
    const std::string code = base::utf8::toUpper(language);
    // A language without a rule below keeps the first form.
    std::size_t form = 0;
    if (code == "EN")
        form = number == 1 ? 0 : 1;
    else if (code == "RU" || code == "UK" || code == "BE")
        form = eastSlavicForm(number);
    return forms.empty() ? "" : forms[std::min(form, forms.size() - 1)];
}

std::string withCount(std::string pattern, int number, std::string_view language) {
    pattern = replaceFirst(std::move(pattern), "%s", std::to_string(number));
    return replaceBracketed(pattern, '(', ')', [&](std::string_view inside) {
        const auto forms = splitForms(inside);
        // A set without a bar is ordinary text and gets back the brackets that the scanner
        // dropped: "(max)" stays "(max)".
        return forms.size() > 1 ? declension(number, forms, language) : fmt::format("({})", inside);
    });
}

std::string replacePlaceholders(std::string_view text) {
    std::string result = replaceBracketed(text, '{', '}', [](std::string_view key) { return Resources::getText(key); });
    // Runs after the lookup, so that escapes inside the fetched texts become line breaks as well.
    for (std::size_t place = result.find("\\n"); place != std::string::npos; place = result.find("\\n", place))
        result.replace(place, 2, "\n");
    return result;
}

std::string replaceFirst(std::string text, std::string_view mark, std::string_view replacement) {
    if (const std::size_t place = text.find(mark); place != std::string::npos)
        text.replace(place, mark.size(), replacement);
    return text;
}

std::string zeroPad(int number, int width) {
    // fmt throws on a negative width, hence the floor of 0.
    return fmt::format("{:0>{}}", number, std::max(width, 0));
}

} // namespace data::Text

std::string data::TimeFormat::format(double seconds) {
    const int whole = std::max(base::toInt(seconds), 0);
    // Hours do not wrap at 24: 90061 seconds give 25:01:01.
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}
