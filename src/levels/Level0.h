#pragma once

#include "data/tables/LocationInfo.h"
#include "levels/Level.h"

namespace levels {

/// The first story level. It keeps upgrades locked, hands out the strikes one at a time, asks for the units that its
/// arrows point at (`Orders::deployRequest`), and sends a `tutorialCue` at each lesson. The rules are here and not with
/// the tutorial's pages, so that the level plays the same without them, and a scripted player sees what a player sees.
class Level0 final : public Level {
public:
    /// What the arrows ask for: before the battle starts, and at the lessons Build2Tower and Build3Tower.
    static constexpr DeployRequest FIRST_DEPLOYMENT{1, 100};
    static constexpr DeployRequest SECOND_DEPLOYMENT{2, 100};
    static constexpr DeployRequest THIRD_DEPLOYMENT{0, 300};

    Level0(LevelDescription description, LevelPaths paths);

    void preset(world::World& world, Orders& orders) const override;

private:
    void teach(world::World& world, Orders& orders, TutorialCue cue) const;
};

} // namespace levels
