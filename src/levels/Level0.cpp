#include "levels/Level0.h"

namespace levels {

namespace {

constexpr std::array FIRST_UPGRADES{110, 210, 310};

/// The tutorial introduces the units itself.
LevelDescription withoutPresentation(LevelDescription description) {
    description.towerPresentation.clear();
    return description;
}

} // namespace

Level0::Level0(LevelDescription description, LevelPaths paths)
    : Level(withoutPresentation(std::move(description)), std::move(paths)) {}

void Level0::preset(world::World& world, Orders& /*orders*/) const {
    const auto lesson = [&](TutorialCue cue) { return [this, &world, cue] { teach(world, cue); }; };
    const auto whenDeclared = [&](int wave, double delay, TutorialCue cue) {
        world.registerTrigger(world::TriggerWavedeclared{wave, lesson(cue), delay});
    };
    const auto afterFirstUnit = [&](int wave, double delay, TutorialCue cue) {
        world.registerTrigger(world::TriggerWaveGroupStart{wave, 1, lesson(cue), delay});
    };
    using enum TutorialCue;
    world.registerTrigger(world::TriggerStart{lesson(Welcome)});
    whenDeclared(2, 1, ForcewavePresentation);
    whenDeclared(2, 5, Build2Tower);
    afterFirstUnit(3, 0, ReconPresentation);
    afterFirstUnit(3, 1, Build3Tower);
    afterFirstUnit(4, 2, Helper2Presentation);
    afterFirstUnit(5, 2, Helper1Presentation);
    afterFirstUnit(5, 23, HealthPresentation);
}

void Level0::teach(world::World& world, TutorialCue cue) const {
    if (cue == TutorialCue::Welcome) {
        for (const int item : FIRST_UPGRADES)
            world.upgradeTree().disable(item);
        world.helper1.setEnabled(false);
        world.helper2.setEnabled(false);
    } else if (cue == TutorialCue::Helper1Presentation) {
        world.helper1.setEnabled(true);
    } else if (cue == TutorialCue::Helper2Presentation) {
        world.helper2.setEnabled(true);
    }
    tutorialCue.emit(cue);
}

} // namespace levels
