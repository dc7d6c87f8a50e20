/*
 * Sets up a battle from a level and steps it to its end. Each step drains the player's orders
 * before the world moves, so a player decides on the state that the last step left behind. Kills
 * are counted through a signal, the rest of the outcome is read from the world.
 */
#include "sim/Battle.h"

namespace sim {

namespace {

world::BattleContext adjusted(const levels::Level& level, world::BattleContext context) {
    level.adjust(context);
    return context;
}

} // namespace

// The handler keeps `this`, so a battle must stay at the address where it was built.
Battle::Battle(const levels::Level& level, world::BattleContext context)
    : _world(adjusted(level, std::move(context))),
      _onKill(_world.unitKill.connect([this](const world::KillRecord& record) { _kills += record.killed; })) {
    level.setup(_world);
    _world.init();
    level.preset(_world, _orders);
    _world.enterGame();
}

void Battle::giveOrders(Player& player) {
    // A refused order ends the round, since the player could otherwise repeat it forever against
    // an unchanged world.
    while (const auto order = player.decide(_world, _orders))
        if (!carryOut(*order))
            break;
}

void Battle::step(Player& player, double seconds) {
    giveOrders(player);
    _world.iteration(1, seconds);
}

bool Battle::carryOut(const Order& order) {
    if (const auto* build = std::get_if<BuildOrder>(&order))
        return _orders.order(*_world.getLocations().at(build->location), build->item) == levels::Verdict::Allowed;
    if (const auto* strike = std::get_if<StrikeOrder>(&order))
        return _orders.strike(strike->kind, strike->point).has_value();
    return _orders.forceWave();
}

Outcome Battle::play(Player& player) {
    while (!isOver())
        step(player);
    return outcome();
}

Outcome Battle::outcome() const {
    // Stars settle only a finished battle; one that ran out of time is a Timeout even with stars.
    const Result ending = _world.stars() > 0 ? Result::Win : Result::Lose;
    return {.result = _world.isGameOver() ? ending : Result::Timeout,
            .stars = _world.stars(),
            .lives = _world.guard(),
            .money = _world.cache(),
            .kills = _kills,
            .seconds = _world.elapsed()};
}

} // namespace sim
