#pragma once

#include "sim/players/Plan.h"

namespace sim {

/// A good player, at one order a second at most: follows a build order, leads its strikes, and calls a wave early
/// when the field is all but clear.
class PlanPlayer final : public Player {
public:
    enum class Strikes { Use, Spare };

    explicit PlanPlayer(Plan plan, Strikes strikes = Strikes::Use) : _plan(std::move(plan)), _strikes(strikes) {}

    [[nodiscard]] std::optional<Order> decide(const world::World& world, const levels::Orders& orders) override;

private:
    [[nodiscard]] std::optional<Order> build(const world::World& world, const levels::Orders& orders);
    [[nodiscard]] std::optional<Order> strike(const world::World& world, const levels::Orders& orders) const;

    Plan _plan;
    Strikes _strikes;
    std::size_t _next = 0;
    double _nextLook = 0;
};

} // namespace sim
