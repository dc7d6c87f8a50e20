/*
 * Checks how holds, the pause switch and the end of the game together decide whether a battle
 * plays. A battle starts paused, and each test takes holds, releases them in some order and reads
 * the resulting state.
 */
#include "game/BattleState.h"

#include <gmock/gmock.h>

#include <optional>

namespace game {
namespace {

TEST(BattleState, OverlappingHoldsPauseUntilTheLastIsReleased) {
    BattleState state;
    std::vector<State> changes;
    const auto listening = state.changed.connect([&](State now) { changes.push_back(now); });
    state.set(State::Play);

    BattleHold first = state.hold(HoldKind::Blocking);
    BattleHold second = state.hold(HoldKind::Blocking);
    first.release();
    EXPECT_TRUE(state.isBlocked());
    second.release();

    EXPECT_FALSE(state.isBlocked());
    // The second hold and the first release change nothing, so they are not announced.
    EXPECT_THAT(changes, testing::ElementsAre(State::Play, State::Pause, State::Play));
}

TEST(BattleState, AHoldLeavesAPausedBattlePaused) {
    BattleState state;
    // Released at once, this hold must give back the pause it found and not start the battle.
    state.hold(HoldKind::Blocking).release();
    EXPECT_EQ(state.get(), State::Pause);
}

TEST(BattleState, NothingUndoesGameOver) {
    BattleState state;
    state.set(State::Play);
    BattleHold dialog = state.hold(HoldKind::Blocking);
    state.set(State::GameOver);

    dialog.release();
    state.togglePause();
    state.set(State::Play);

    EXPECT_EQ(state.get(), State::GameOver);
}

TEST(BattleState, PlayOverrulesAHintButWaitsForADialog) {
    BattleState state;
    const BattleHold hint = state.hold(HoldKind::Hint);
    EXPECT_FALSE(state.isBlocked());
    // The hint is still held here, and play goes ahead all the same.
    state.togglePause();
    EXPECT_EQ(state.get(), State::Play);

    BattleHold dialog = state.hold(HoldKind::Blocking);
    state.set(State::Play);
    EXPECT_EQ(state.get(), State::Pause);
    dialog.release();
    EXPECT_EQ(state.get(), State::Play);
}

TEST(BattleState, AHoldMayOutliveItsBattle) {
    std::optional<BattleState> state(std::in_place);
    BattleHold dialog = state->hold(HoldKind::Blocking);

    // Destroys the first battle and builds the next in the same storage, so a hold that knew its
    // battle only by address would now reach the new one. Releasing it must leave the new hold in
    // force.
    state.emplace();
    const BattleHold next = state->hold(HoldKind::Blocking);
    dialog.release();

    EXPECT_TRUE(state->isBlocked());
}

} // namespace
} // namespace game
