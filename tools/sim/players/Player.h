#pragma once

#include "levels/Orders.h"

#include <variant>

namespace sim {

struct BuildOrder {
    int location = 0; ///< its index in the level
    int item = data::NO_ITEM;

    bool operator==(const BuildOrder&) const = default;
};

struct StrikeOrder {
    world::StrikeKind kind = world::StrikeKind::Air;
    world::Point3D point;
};

struct ForceWaveOrder {};

using Order = std::variant<BuildOrder, StrikeOrder, ForceWaveOrder>;

/// A scripted player. It only looks at the battle and says what it wants done, so its orders can be carried out
/// directly or clicked through the real interface.
class Player {
public:
    virtual ~Player() = default;

    /// Asked before every step, and until it has nothing more to say before the first, when the battle is still
    /// paused. It keeps its own pace by the game time.
    [[nodiscard]] virtual std::optional<Order> decide(const world::World& world, const levels::Orders& orders) = 0;
};

/// Gives no orders.
class IdlePlayer final : public Player {
public:
    [[nodiscard]] std::optional<Order> decide(const world::World&, const levels::Orders&) override { return {}; }
};

} // namespace sim
