#pragma once

#include "world/World.h"

#include <deque>
#include <optional>

namespace levels {

/// Whether an item may be ordered, or why not.
enum class Verdict { Allowed, NotOffered, Locked, TooDear, BattleOver };

/// One entry of a location's ring menu.
struct Offer {
    int item = data::NO_ITEM; ///< NO_ITEM is the sale
    int price = 0;            ///< for the sale, minus the refund
    Verdict verdict = Verdict::Allowed;
};

enum class StrikeVariant {
    RocketRun,  ///< the air strike along a road
    MissileRun, ///< its upgrade
    Howitzer,   ///< the artillery strike on a point
    RocketSalvo ///< its upgrade, around the point
};

struct StrikeLaunch {
    StrikeVariant variant = StrikeVariant::RocketRun;
    /// For an air strike the nearest road position, facing the way the aircraft flies; else the ground point.
    world::Position3D target;
};

/// What one of the tutorial's arrows asks for: a unit at a location, of the kind that its text names, if it names one.
struct DeployRequest {
    std::size_t location; ///< its index in the level
    int item;             ///< or data::NO_ITEM when the text leaves the kind to the player

    bool operator==(const DeployRequest&) const = default;
};

/// Everything that a player can do to a battle, and the one place that says whether it is allowed. The interface and
/// the scripted players both ask here. A refused order changes nothing.
class Orders {
public:
    /// The world must outlive its orders.
    explicit Orders(world::World& world);

    /// In the order of the ring menu.
    [[nodiscard]] std::vector<Offer> offers(const world::Location& location) const;
    [[nodiscard]] Verdict check(const world::Location& location, int item) const;
    /// Deploys, upgrades or, with NO_ITEM, sells.
    Verdict order(world::Location& location, int item);

    /// Enabled and recharged, in a battle that is not over.
    [[nodiscard]] bool canStrike(world::StrikeKind kind) const;
    /// What `strike` would launch with the player's skills.
    [[nodiscard]] StrikeVariant variantOf(world::StrikeKind kind) const;
    std::optional<StrikeLaunch> strike(world::StrikeKind kind, const world::Point3D& groundPoint);

    [[nodiscard]] bool canForceWave() const { return _world.canForceWave(); }
    bool forceWave() { return _world.forceWave(); }

    /// What the tutorial's arrow asks the player to deploy now; nothing on other levels. The next deployment on an
    /// empty location, wherever it is, answers it.
    [[nodiscard]] const std::optional<DeployRequest>& deployRequest() const { return _deployRequest; }
    /// For the level that teaches, and for its arrows, which withdraw a request that they cannot show.
    void requestDeploy(std::optional<DeployRequest> request) { _deployRequest = request; }

    /// For levels: queues an item, whatever the tree and the locks say, to be bought as soon as there is money for it.
    /// The queue runs by itself whenever the money changes.
    void delayedUpgrade(world::Location& location, int item) { _queue.push_back({&location, item}); }
    void autoUpgrade();

private:
    struct QueuedUpgrade {
        world::Location* location;
        int item;
    };

    [[nodiscard]] std::shared_ptr<world::Unit> createStrikeUnit(const StrikeLaunch& launch);

    world::World& _world;
    std::deque<QueuedUpgrade> _queue;
    std::optional<DeployRequest> _deployRequest;
    base::Connection _onMoney;
    base::Connection _onBuild;
};

} // namespace levels
