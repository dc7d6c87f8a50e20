/*
 * Packs the best stars at three difficulties into one decimal number and unpacks them again.
 * Loading and new wins both go through addWin, which keeps the entries within 0 to 3 and never
 * rising.
 */
#include "progress/MapRecord.h"

#include "base/Error.h"
#include "data/GlobalConstants.h"

#include <algorithm>

namespace progress {

// Code 1023 becomes 3, 1, 1 for easy, normal and hard, as the win at hard lifts normal too; it is
// written back as 1133.
MapRecord MapRecord::fromCode(std::uint32_t code) {
    const auto digit = [code](std::uint32_t place) { return static_cast<int>(code / place % 10); };
    MapRecord record;
    record.addWin(std::max(digit(1), digit(10)), data::DIFFICULTY_EASY);
    record.addWin(digit(100), data::DIFFICULTY_NORMAL);
    record.addWin(digit(1000), data::DIFFICULTY_HARD);
    return record;
}

std::uint32_t MapRecord::code() const {
    const auto [easy, normal, hard] = _stars;
    return static_cast<std::uint32_t>(hard * 1000 + normal * 100 + easy * 10 + best());
}

void MapRecord::addWin(int stars, int difficulty) {
    if (difficulty < data::DIFFICULTY_EASY || difficulty > data::DIFFICULTY_HARD)
        throw base::Error("Unknown difficulty");
    std::for_each_n(_stars.begin(), difficulty, [stars](int& best) { best = std::clamp(stars, best, MAX_STARS); });
}

// As the entries never rise, the count is itself the difficulty: 3, 2, 0 gives 2 for star 2.
int MapRecord::difficultyOfStar(int star) const {
    return static_cast<int>(std::count_if(_stars.begin(), _stars.end(), [star](int best) { return best >= star; }));
}

} // namespace progress
