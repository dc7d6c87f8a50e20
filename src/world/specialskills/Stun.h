#pragma once

#include "base/Random.h"
#include "world/specialskills/ISpecialSkill.h"

namespace world {

/// The mark that a guided missile may leave. It does nothing to its bearer but keep a second stun away.
class Stun final : public ISpecialSkill {
public:
    explicit Stun(base::Random& random) : _secondsLeft(random.nextBetween(MIN_SECONDS, MAX_SECONDS)) {}

    [[nodiscard]] data::SpecialSkillKind getCode() const override { return data::SpecialSkillKind::Stun; }
    void iteration(double deltaTime) override { _secondsLeft -= deltaTime; }
    [[nodiscard]] bool isSpent() const { return _secondsLeft < 0; }

private:
    static constexpr double MIN_SECONDS = 2;
    static constexpr double MAX_SECONDS = 5;

    double _secondsLeft;
};

} // namespace world
