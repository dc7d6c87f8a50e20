#pragma once

#include "base/Random.h"

#include <optional>
#include <string>
#include <string_view>

namespace screens {

/// Types a text at an uneven human pace, with now and then a slip that the next keystroke puts right.
class Typewriter {
public:
    explicit Typewriter(std::string_view text, base::Random& random = base::cosmeticRandom());

    /// Lets one frame pass, in which at most one key is struck.
    void advance(double seconds);
    void finish();

    [[nodiscard]] bool finished() const { return _finished; }
    /// What stands on the page, followed by the cursor until it is finished.
    [[nodiscard]] std::string shown() const;

private:
    void strikeKey();
    [[nodiscard]] std::optional<char32_t> slipOn(char32_t character);

    std::u32string _text;
    base::Random& _random;
    /// The characters typed correctly.
    std::size_t _typed = 0;
    std::optional<char32_t> _typo;
    double _secondsToNextKey;
    bool _finished = false;
};

} // namespace screens
