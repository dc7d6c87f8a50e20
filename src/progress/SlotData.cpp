/*
 * Scans the story levels for the first one still open, and for the lowest difficulty among them
 * all.
 */
#include "progress/SlotData.h"

#include <algorithm>

namespace progress {

int SlotData::nextUncompleteLevel() const {
    const auto open = std::find_if(maps.begin(), maps.end(), [](const MapRecord& map) { return !map.isWon(); });
    return static_cast<int>(open - maps.begin()) + 1;
}

// Difficulties 3, 1, 2 give 1, and a single 0 makes the result 0.
int SlotData::AllLevelsFinishedUpTo() const {
    return difficulty.empty() ? 0 : *std::min_element(difficulty.begin(), difficulty.end());
}

} // namespace progress
