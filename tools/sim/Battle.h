#pragma once

#include "levels/Level.h"
#include "sim/players/Player.h"

namespace sim {

enum class Result { Win, Lose, Timeout };

struct Outcome {
    Result result = Result::Timeout;
    int stars = 0;
    int lives = 0;
    int money = 0;
    int kills = 0;
    double seconds = 0;

    bool operator==(const Outcome&) const = default;
};

/// One battle without a window, started as the game starts it.
class Battle {
public:
    static constexpr double STEP_SECONDS = 1.0 / 60;
    /// Twice the length of a survival level.
    static constexpr double TIMEOUT_SECONDS = 2 * 60 * 60;

    Battle(const levels::Level& level, world::BattleContext context);

    /// Carries out what the player wants done now.
    void giveOrders(Player& player);
    /// Lets the player give its orders, then advances the world.
    void step(Player& player, double seconds = STEP_SECONDS);
    [[nodiscard]] bool isOver() const { return _world.isGameOver() || _world.elapsed() >= TIMEOUT_SECONDS; }
    /// Steps to the end.
    Outcome play(Player& player);
    [[nodiscard]] Outcome outcome() const;

    [[nodiscard]] world::World& world() { return _world; }
    [[nodiscard]] levels::Orders& orders() { return _orders; }

private:
    bool carryOut(const Order& order);

    world::World _world;
    levels::Orders _orders{_world};
    int _kills = 0;
    base::Connection _onKill;
};

} // namespace sim
