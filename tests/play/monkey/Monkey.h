#pragma once

#include "base/Random.h"
#include "support/game/GameHarness.h"

#include <set>

namespace play {

/// A player without a plan. It mostly aims at real controls, so that it gets everywhere, and seldom waits for anything
/// to come to rest. Now and then it meddles with a battle, as chance alone would hardly ever afford or win much.
class Monkey {
public:
    struct Tally {
        int battles = 0;
        int wins = 0;
        int defeats = 0;
        int framesDrawn = 0;
        int contextsLost = 0;
        /// The names of what it has tapped.
        std::set<std::string> tapped;
    };

    /// The game must have started.
    Monkey(support::GameHarness& game, std::int32_t seed);

    /// One tap, drag, zoom, key or event of the window.
    void act();
    /// Takes the exits that a player would see. False when they do not lead to the title screen.
    [[nodiscard]] bool returnToTitle();

    [[nodiscard]] const Tally& tally() const { return _tally; }

private:
    void tapControl();
    void tapAnywhere();
    void dragAround();
    void pressOrRelease();
    void hover();
    void zoom();
    void pressKey();
    void changeFocus();
    void resize();
    void loseContext();

    void passTime();
    void meddle();
    void reinforce();
    void routTheEnemy();
    void followBattle();

    /// Any point when it finds no control.
    [[nodiscard]] display::Point aim();
    [[nodiscard]] display::DisplayObject* chooseControl();
    [[nodiscard]] display::Point anyPoint();
    [[nodiscard]] bool oneIn(int times) { return below(times) == 0; }
    [[nodiscard]] int below(std::size_t limit) { return _random.nextMax(static_cast<int>(limit)); }
    [[nodiscard]] double between(double low, double high) { return _random.nextBetween(low, high); }

    support::GameHarness& _game;
    base::Random _random;
    Tally _tally;
    bool _focused = true;
    bool _pressed = false;
    display::Ref<display::DisplayObject> _battle;
};

} // namespace play
