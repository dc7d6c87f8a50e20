#pragma once

#include "data/tables/Tables.h"

#include <set>

namespace world {

/// The badge of an upgrade, in rising order.
enum class Rank { None, Corporal, Lieutenant, Captain, Major, Colonel };

/// Which item may follow which on a deploy location, and which are locked in this battle.
class UpgradeTree {
public:
    UpgradeTree(const data::Tables& tables, const data::BoughtSkills& skills);

    /// In the order of the ring menu, locked ones included. NO_ITEM among them is the sale.
    [[nodiscard]] static std::span<const int> successors(int item);
    [[nodiscard]] static Rank skillToRank(int item);

    /// The sale cannot be locked.
    void disable(int item);
    void enable(int item) { _locked.erase(item); }
    [[nodiscard]] bool isLocked(int item) const { return _locked.contains(item); }

    /// The price of reaching the item from an empty location, as the rank badge reckons it.
    [[nodiscard]] int getAccumulativeCost(int item) const { return _accumulativeCost.at(item); }
    /// The best rank that `money` buys from this item on, through unlocked items.
    [[nodiscard]] Rank getMaxUpgradeRank(int item, int money) const;

private:
    std::set<int> _locked;
    std::map<int, int> _accumulativeCost;
};

} // namespace world
