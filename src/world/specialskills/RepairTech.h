#pragma once

#include "base/Connection.h"
#include "world/specialskills/ISpecialSkill.h"

namespace world {

class Unit;

/// Stops its owner and a damaged friend nearby, and mends the friend from a pool of points that refills slowly.
class RepairTech final : public ISpecialSkill {
public:
    static constexpr double POOL_POINTS = 100;
    static constexpr double RANGE = 20;

    explicit RepairTech(Unit& owner);

    [[nodiscard]] data::SpecialSkillKind getCode() const override { return data::SpecialSkillKind::RepairTech; }
    void iteration(double deltaTime) override;

private:
    enum class State { Refilling, Ready, Repairing, Finished };

    void tryRepair();
    void repair(double deltaTime);
    void release();

    Unit& _owner;
    State _state = State::Ready;
    double _points = POOL_POINTS;
    double _searchClock = 0;
    Unit* _patient = nullptr; ///< let go when either of the two dies or leaves
    base::Connections _connections;
};

} // namespace world
