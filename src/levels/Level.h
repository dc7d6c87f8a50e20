#pragma once

#include "levels/LevelPaths.h"
#include "levels/Orders.h"

namespace levels {

/// The moments at which the first level asks for a page of the tutorial.
enum class TutorialCue {
    Welcome,
    ForcewavePresentation,
    Build2Tower,
    ReconPresentation,
    Build3Tower,
    Helper2Presentation,
    Helper1Presentation,
    HealthPresentation,
};

/// Fills battles from one level file. It keeps nothing of a battle, so one level serves any number of them, on any
/// threads, and must outlive them. A battle begins like this:
///
///     level.adjust(context);
///     World world(context);
///     Orders orders(world);
///     level.setup(world);
///     world.init();
///     level.preset(world, orders);
///     world.enterGame(); // on the first frame
class Level {
public:
    Level(LevelDescription description, LevelPaths paths);
    virtual ~Level() = default;

    /// What the level decides in the player's stead; only the test level does.
    virtual void adjust(world::BattleContext& /*context*/) const {}
    /// Roads, locations, locks, waves, bounds, allies, lives, money and strikes.
    virtual void setup(world::World& world) const;
    /// Triggers and units that the level deploys by itself.
    virtual void preset(world::World& /*world*/, Orders& /*orders*/) const {}

    /// Also holds what only the view needs: the setting, the map and the warning zones.
    [[nodiscard]] const LevelDescription& description() const { return _description; }
    /// The items to present on a card when the level opens.
    [[nodiscard]] const std::vector<int>& towerPresentation() const { return _description.towerPresentation; }
    /// Whether the radio calls each wave out; the waves of a survival level run into each other.
    [[nodiscard]] bool announcesWaves() const { return mode.empty(); }

    /// The level's id in its list.
    std::string LEVELCODE = "Level Null";
    /// The kind of a survival level, "Viper" or "Magnet"; empty for a story level.
    std::string mode;

    /// Only the first level sends it. The locks and strikes that go with a cue are already seen to.
    base::Signal<TutorialCue> tutorialCue;

private:
    void createWaves(world::World& world) const;

    LevelDescription _description;
    LevelPaths _paths;
};

} // namespace levels
