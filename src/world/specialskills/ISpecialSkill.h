#pragma once

#include "data/tables/UnitInfo.h"

namespace world {

/// An ability that rides on one unit and runs in each step of its life.
class ISpecialSkill {
public:
    virtual ~ISpecialSkill() = default;

    [[nodiscard]] virtual data::SpecialSkillKind getCode() const = 0;
    virtual void iteration(double deltaTime) = 0;
};

} // namespace world
