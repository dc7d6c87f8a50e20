#pragma once

#include "sim/players/Player.h"

namespace sim {

/// A newcomer on the first level who deploys where the tutorial's arrows point, when they point, and does nothing
/// else: no upgrades, no strikes, no early waves, and its points stay in reserve. It reads each arrow's request from
/// the battle's orders, as the arrow shows it, and keeps no schedule of its own. It takes the kind that an arrow names;
/// where the arrow leaves the choice open, it takes a kind that it has not tried yet.
class TutorialPlayer final : public Player {
public:
    [[nodiscard]] std::optional<Order> decide(const world::World& world, const levels::Orders& orders) override;

private:
    std::vector<int> _tried;
};

} // namespace sim
