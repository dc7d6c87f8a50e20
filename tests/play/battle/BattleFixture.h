#pragma once

#include "game/Game.h"
#include "levels/Orders.h"
#include "progress/GameState.h"
#include "support/game/GameHarness.h"
#include "view/View.h"

#include <gmock/gmock.h>

namespace play {

enum class Controls { Mouse, Touch };

/// The whole game in a small battle of its own, so that tuning the campaign changes no figure here.
///
/// A straight road runs from west to east, past locations 0 and 1; location 2 lies in the top right corner. Two waves
/// of three conscripts come, each after 20 seconds. The player has 300 money and 5 lives, and item 210 is locked.
class BattleFixture : public support::GameHarness {
public:
    static constexpr display::Point OPEN_GROUND{400, 400};

    /// The smallest atlases make for the quickest start.
    static constexpr support::HarnessOptions SMALL_WINDOW{.pixelWidth = 800, .pixelHeight = 500};

    explicit BattleFixture(Controls controls = Controls::Mouse, support::HarnessOptions harnessOptions = SMALL_WINDOW);

    void begin();

    [[nodiscard]] static world::World& world() { return game().world(); }
    [[nodiscard]] static game::State state() { return game().state().get(); }
    [[nodiscard]] static int itemAt(int location);
    [[nodiscard]] static const progress::LevelStatistics& statistics();
    /// What a text field of this name says once its count has ended.
    [[nodiscard]] std::string reads(std::string_view name);
    [[nodiscard]] display::Point centreOf(std::string_view name) { return get(name).localToGlobal({}); }
    /// True when the object lies wholly on the screen.
    [[nodiscard]] bool isOnScreen(std::string_view name);

    void openMenu(int location);
    /// Two taps, or one click of the mouse, which has previewed by hovering.
    void confirm(std::string_view name);
    /// Through the ring menu, and until that has gone. Item 0 sells.
    void order(int location, int item);
    /// Zooms in, and lets the zoom come to rest.
    void zoomTo(double zoomLevel);

private:
    Controls _controls;
};

/// Runs each test with a mouse and with a finger.
class EitherControls : public testing::TestWithParam<Controls> {
protected:
    EitherControls() { battle.begin(); }

    BattleFixture battle{GetParam()};
};

inline void PrintTo(Controls controls, std::ostream* out) {
    *out << (controls == Controls::Mouse ? "Mouse" : "Touch");
}

} // namespace play
