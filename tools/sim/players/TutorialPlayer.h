#pragma once

#include "sim/players/Player.h"

namespace sim {

/// A newcomer on the first level who deploys where the tutorial's arrows point, when they point, and does nothing
/// else: no upgrades, no strikes, no early waves, and its points stay in reserve. It takes the kind that an arrow
/// names; where the arrow leaves the choice open, it takes a kind that it has not tried yet.
class TutorialPlayer final : public Player {
public:
    [[nodiscard]] std::optional<Order> decide(const world::World& world, const levels::Orders& orders) override;

private:
    std::size_t _asked = 0;
    double _dueFrom = -1;
    std::vector<int> _tried;
};

} // namespace sim
