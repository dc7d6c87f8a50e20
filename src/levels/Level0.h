#pragma once

#include "levels/Level.h"

namespace levels {

/// The first story level. It keeps upgrades locked, hands out the strikes one at a time, and sends a `tutorialCue` at
/// each lesson. The rules are here and not with the tutorial's pages, so that the level plays the same without them.
class Level0 final : public Level {
public:
    Level0(LevelDescription description, LevelPaths paths);

    void preset(world::World& world, Orders& orders) const override;

private:
    void teach(world::World& world, TutorialCue cue) const;
};

} // namespace levels
