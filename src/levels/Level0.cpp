#include "levels/Level0.h"

#include <algorithm>

namespace levels {

namespace {

constexpr std::array FIRST_UPGRADES{110, 210, 310};

/// Asks only where no unit stands, and only when the player can pay for what the arrow names there, or for any unit
/// when it names none: the arrow pauses the battle, and nothing is earned during a pause, so a player who cannot pay
/// would wait for ever. A lesson that does not ask withdraws what the last one asked for.
void askFor(const world::World& world, Orders& orders, const DeployRequest& request) {
    const world::Location& location = *world.getLocations().at(request.location);
    const std::vector<Offer> offers = orders.offers(location);
    const bool payable = request.item == data::NO_ITEM
                             ? std::ranges::count(offers, Verdict::Allowed, &Offer::verdict) > 0
                             : orders.check(location, request.item) == Verdict::Allowed;
    orders.requestDeploy(location.unit() || !payable ? std::nullopt : std::optional(request));
}

/// The tutorial introduces the units itself.
LevelDescription withoutPresentation(LevelDescription description) {
    description.towerPresentation.clear();
    return description;
}

} // namespace

Level0::Level0(LevelDescription description, LevelPaths paths)
    : Level(withoutPresentation(std::move(description)), std::move(paths)) {}

void Level0::preset(world::World& world, Orders& orders) const {
    const auto lesson = [&](TutorialCue cue) { return [this, &world, &orders, cue] { teach(world, orders, cue); }; };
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

void Level0::teach(world::World& world, Orders& orders, TutorialCue cue) const {
    using enum TutorialCue;
    if (cue == Welcome) {
        for (const int item : FIRST_UPGRADES)
            world.upgradeTree().disable(item);
        world.helper1.setEnabled(false);
        world.helper2.setEnabled(false);
        orders.requestDeploy(FIRST_DEPLOYMENT);
    } else if (cue == Build2Tower) {
        askFor(world, orders, SECOND_DEPLOYMENT);
    } else if (cue == Build3Tower) {
        askFor(world, orders, THIRD_DEPLOYMENT);
    } else if (cue == Helper1Presentation) {
        world.helper1.setEnabled(true);
    } else if (cue == Helper2Presentation) {
        world.helper2.setEnabled(true);
    }
    tutorialCue.emit(cue);
}

} // namespace levels
