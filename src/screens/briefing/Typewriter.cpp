/*
 * Plays out the typing of a text as a count of correct characters plus at most one wrong one after
 * them. `advance` counts down to the next key and strikes it, and `shown` builds the page afresh
 * from that state.
 */
#include "screens/briefing/Typewriter.h"

#include "base/Collections.h"
#include "base/Utf8.h"

#include <algorithm>

namespace screens {
namespace {

constexpr double FIRST_KEY_SECONDS = 0.15;
constexpr double MAX_KEY_SECONDS = 0.05;
constexpr double TYPO_CHANCE = 0.1;
/// The last characters are always right, so that the text never seems to end in a slip.
constexpr std::size_t SAFE_ENDING = 2;
constexpr char32_t CURSOR = U'_';

struct Slip {
    char32_t letter;
    std::u32string_view neighbours;
};

constexpr Slip SLIPS[] = {{U'a', U"sz"}, {U'f', U"gd"}, {U'i', U"89ou"}, {U'o', U"09ip"}, {U'w', U"qe"}};

} // namespace

Typewriter::Typewriter(std::string_view text, base::Random& random)
    : _text(base::utf8::decode(text)), _random(random), _secondsToNextKey(FIRST_KEY_SECONDS) {}

void Typewriter::advance(double seconds) {
    _secondsToNextKey -= seconds;
    if (_finished || _secondsToNextKey > 0)
        return;
    // The new delay replaces what is left instead of adding to it, so a long frame strikes one key
    // and does not catch up.
    _secondsToNextKey = _random.nextNumber() * MAX_KEY_SECONDS;
    strikeKey();
}

void Typewriter::finish() {
    _typed = _text.size();
    _typo.reset();
    _finished = true;
}

std::string Typewriter::shown() const {
    std::u32string page = _text.substr(0, _typed);
    if (_typo)
        page += *_typo;
    if (!_finished)
        page += CURSOR;
    return base::utf8::encode(page);
}

void Typewriter::strikeKey() {
    // No slip directly follows another. In a text of 10 characters a slip can come at indexes 0 to
    // 7.
    const bool maySlip = !_typo && _typed + SAFE_ENDING < _text.size();
    _typo = maySlip ? slipOn(_text[_typed]) : std::nullopt;
    // A slip leaves the count alone: "after" may show "s" first, and the next key replaces it with
    // "a".
    if (!_typo && ++_typed >= _text.size())
        finish();
}

std::optional<char32_t> Typewriter::slipOn(char32_t character) {
    const Slip* slip = std::ranges::find(SLIPS, character, &Slip::letter);
    if (slip == std::end(SLIPS) || _random.nextNumber() >= TYPO_CHANCE)
        return std::nullopt;
    return *base::ArrayUtil::getRandomItem(slip->neighbours, _random);
}

} // namespace screens
