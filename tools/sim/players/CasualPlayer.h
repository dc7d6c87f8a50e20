#pragma once

#include "sim/players/Player.h"

namespace sim {

/// One simple rule for every level: fill the locations in their order with a mix of lines, then upgrade the least
/// advanced. It looks up only every few seconds, never calls a wave early, and now and then drops a strike on whoever
/// is in front, without leading it.
class CasualPlayer final : public Player {
public:
    /// `mix` is the basic items that it deploys in turn.
    CasualPlayer(std::vector<int> mix, int seed) : _mix(std::move(mix)), _random(seed) {}

    [[nodiscard]] std::optional<Order> decide(const world::World& world, const levels::Orders& orders) override;

private:
    [[nodiscard]] std::optional<Order> build(const world::World& world, const levels::Orders& orders);
    [[nodiscard]] std::optional<Order> upgrade(const world::World& world, const levels::Orders& orders);
    [[nodiscard]] std::optional<Order> strike(const world::World& world, const levels::Orders& orders);

    std::vector<int> _mix;
    base::Random _random;
    double _nextLook = 0;
};

} // namespace sim
