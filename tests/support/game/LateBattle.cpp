/*
 * Launches a survival battle through the harness, raises cache and guard to a million, mans the
 * posts, and then steps frames until the world's clock reaches the given time or the battle is
 * over.
 */
#include "support/game/LateBattle.h"

#include "game/Game.h"
#include "progress/Settings.h"
#include "world/World.h"

namespace support {

void playLateBattle(GameHarness& harness, int challenge, std::span<const int> defence, double seconds) {
    constexpr int FAST = 3;
    constexpr int ENDLESS = 1'000'000;

    harness.launch({.levelnumber = challenge, .type = levels::Category::Challenge});
    harness.dismissOverlays();
    world::World& world = GameHarness::game().world();
    world.setCache(ENDLESS);
    world.setDefaultGuard(ENDLESS);
    // With two items, posts 0 and 2 get the first and post 1 the second. `defence` must not be
    // empty, as its size is the divisor.
    for (const auto& location : world.getLocations())
        location->upgradeSkill(defence[location->index() % defence.size()]);

    GameHarness::game().state().set(game::State::Play);
    progress::Settings::getInstance().setGameSpeed(FAST);
    while (world.elapsed() < seconds && !world.isGameOver())
        harness.step();
}

} // namespace support
