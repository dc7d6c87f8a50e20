#pragma once

#include "data/tables/UnitInfo.h"

#include <array>

namespace data {

/// Item codes name what stands on a deploy location: the hundreds are the line, the tens the step.
inline constexpr int NO_ITEM = 0;
inline constexpr std::array ITEM_CODES{100, 110, 120, 130, 140, 150, 200, 210, 220,
                                       230, 240, 250, 300, 310, 320, 330, 340, 350};

/// 1 small arms, 2 anti-tank, 3 recon; also the number of the line's skill net.
[[nodiscard]] constexpr int lineOf(int item) {
    return item / 100;
}

/// 0 the basic item, 1 its upgrade, 2 and 3 the first branch, 4 and 5 the second.
[[nodiscard]] constexpr int stepOf(int item) {
    return item % 100 / 10;
}

/// A row of locations.json, whose key is "L" and the item code.
struct LocationInfo {
    int item = NO_ITEM;
    int cost = 0;                   ///< COST
    const UnitInfo* unit = nullptr; ///< UNIT; it has at least one weapon
    double spawnTime = 0;           ///< SPAWNTIME: seconds until a lost unit is replaced
};

} // namespace data
