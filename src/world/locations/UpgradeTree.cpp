/*
 * Holds the fixed tree of items and answers what can be reached from one of them with a given sum.
 * The constructor adds up the price of each item along its branch, and getMaxUpgradeRank takes
 * differences of these sums while it searches the unlocked branches.
 */
#include "world/locations/UpgradeTree.h"

#include "base/Math.h"

#include <algorithm>

namespace world {

using data::NO_ITEM;

UpgradeTree::UpgradeTree(const data::Tables& tables, const data::BoughtSkills& skills)
    : _accumulativeCost{{NO_ITEM, 0}} {
    const double gift = skills.factor(data::Skill::Gift, data::NET_GENERAL);
    // An item's successors have higher codes, so the walk meets them after it has added them.
    for (const auto& [item, cost] : _accumulativeCost)
        for (const int next : successors(item))
            if (next != NO_ITEM)
                _accumulativeCost[next] = cost + base::toInt(tables.getLocationInfo(next).cost * gift);
}

std::span<const int> UpgradeTree::successors(int item) {
    // Built once and never changed, so the spans handed out stay valid. Item 110, for example,
    // branches to 120 and 140.
    static const auto TREE = [] {
        std::map<int, std::vector<int>> tree;
        for (const int basic : {100, 200, 300}) {
            tree[NO_ITEM].push_back(basic);
            tree[basic] = {basic + 10, NO_ITEM};
            tree[basic + 10] = {basic + 20, basic + 40, NO_ITEM};
            tree[basic + 20] = {basic + 30, NO_ITEM};
            tree[basic + 30] = {NO_ITEM};
            tree[basic + 40] = {basic + 50, NO_ITEM};
            tree[basic + 50] = {NO_ITEM};
        }
        return tree;
    }();
    const auto entry = TREE.find(item);
    return entry == TREE.end() ? std::span<const int>() : entry->second;
}

Rank UpgradeTree::skillToRank(int item) {
    using enum Rank;
    constexpr std::array BY_STEP{None, Corporal, Lieutenant, Major, Captain, Colonel};
    // Each item in the tree has at least one successor, so an empty list marks an unknown code,
    // which gets None without a table lookup.
    return successors(item).empty() ? None : BY_STEP.at(data::stepOf(item));
}

void UpgradeTree::disable(int item) {
    if (item != NO_ITEM)
        _locked.insert(item);
}

Rank UpgradeTree::getMaxUpgradeRank(int item, int money) const {
    Rank best = Rank::None;
    for (const int next : successors(item)) {
        // Skipping a locked item also cuts off whatever lies behind it.
        if (next == NO_ITEM || isLocked(next))
            continue;
        // The recursion spends what is left: with 100 in hand and steps of 50 and 80, the first is
        // bought and the remaining 50 does not reach the second.
        if (const int price = getAccumulativeCost(next) - getAccumulativeCost(item); price <= money)
            best = std::max({best, skillToRank(next), getMaxUpgradeRank(next, money - price)});
    }
    return best;
}

} // namespace world
