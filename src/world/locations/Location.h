#pragma once

#include "base/Signal.h"
#include "world/Events.h"
#include "world/locations/UpgradeTree.h"

namespace world {

class Unit;
class World;

/// A fixed slot beside a road where the player keeps one unit. The item code, `skill`, names what stands there; a lost
/// unit is replaced for free after its respawn time. Whether an order is allowed is for levels::Orders to say.
class Location {
public:
    /// The chance that the deployed unit ignores a hit.
    static constexpr double PROTECTION = 0.5;
    static constexpr int READY_QUANTIZER = 20;

    /// Use World::addLocation.
    Location(World& world, int index, const Point3D& position, double rangeCoefficient);
    Location(const Location&) = delete;
    Location& operator=(const Location&) = delete;

    /// Its place in the level's list.
    [[nodiscard]] int index() const { return _index; }
    [[nodiscard]] const Point3D& position() const { return _position; }
    [[nodiscard]] double rangeCoefficient() const { return _rangeCoefficient; }
    /// NO_ITEM while empty.
    [[nodiscard]] int skill() const { return _item ? _item->item : data::NO_ITEM; }
    /// Null while empty or waiting for a replacement.
    [[nodiscard]] Unit* unit() const { return _unit.get(); }
    /// 0 to 1 while a replacement is on its way.
    [[nodiscard]] double ready() const { return _ready; }
    /// What a sale pays.
    [[nodiscard]] int refund() const { return _refund; }

    /// The items that may follow the present one; see UpgradeTree::successors.
    [[nodiscard]] std::span<const int> availableSkills() const { return UpgradeTree::successors(skill()); }
    /// For NO_ITEM, minus the refund.
    [[nodiscard]] int getCost(int skill) const;
    /// The range that the item's unit would have here; 0 for NO_ITEM.
    [[nodiscard]] double getRangeBySkill(int skill) const;
    /// The best rank that the player's money buys here.
    [[nodiscard]] Rank getMaxUpgradeRank() const;
    [[nodiscard]] LocationSituation getLocationSituation(int newSkill) const;

    /// Deploys, upgrades or, with NO_ITEM, sells. An unknown item throws and changes nothing.
    void upgradeSkill(int skill);

    void iteration(double deltaTime) {
        if (_item && !_unit)
            awaitReplacement(deltaTime);
    }
    /// Catches up with the seconds that a forced wave cut out.
    void skipTime(double seconds);

    /// After each deployment, upgrade and sale, before the money moves.
    base::Signal<> skillChanged;
    /// A unit was put here, or its health crossed a level.
    base::Signal<> unitHealthChanged;
    /// `ready` crossed one of READY_QUANTIZER levels.
    base::Signal<> readyChanged;

private:
    void deploy(const data::LocationInfo& item);
    void removeUnit();
    void forgetUnit();
    void awaitReplacement(double deltaTime);
    void setReady(double ready);

    World& _world;
    int _index;
    Point3D _position;
    double _rangeCoefficient;
    const data::LocationInfo* _item = nullptr;
    std::shared_ptr<Unit> _unit;
    base::Connections _unitConnections;
    int _refund = 0;
    double _ready = 0;
};

} // namespace world
