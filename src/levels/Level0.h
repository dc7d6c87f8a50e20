#pragma once

#include "data/tables/LocationInfo.h"
#include "levels/Level.h"

namespace levels {

/// What one of the tutorial's arrows asks for: a unit at a location, of the kind that its text names, if it names one.
struct DeployRequest {
    std::size_t location;
    int item; ///< or data::NO_ITEM when the text leaves the kind to the player
};

/// The first story level. It keeps upgrades locked, hands out the strikes one at a time, and sends a `tutorialCue` at
/// each lesson. The rules are here and not with the tutorial's pages, so that the level plays the same without them.
class Level0 final : public Level {
public:
    /// Before the battle starts; 5 s after wave 2 is declared; 1 s after wave 3 sends its first group.
    static constexpr DeployRequest FIRST_DEPLOYMENT{1, 100};
    static constexpr DeployRequest SECOND_DEPLOYMENT{2, 100};
    static constexpr DeployRequest THIRD_DEPLOYMENT{0, 300};

    Level0(LevelDescription description, LevelPaths paths);

    void preset(world::World& world, Orders& orders) const override;

private:
    void teach(world::World& world, TutorialCue cue) const;
};

} // namespace levels
