/*
 * Plays every story level and challenge by clicks, then quits and checks that the progress was
 * saved. Commander asks a scripted player for its next order, pauses the battle, turns the order
 * into clicks, and lets the battle run on when there is none. After each story level it spends the
 * stars won, so later levels are played with the skills bought so far.
 */
#include "data/Resources.h"
#include "game/Game.h"
#include "game/notices/NewEnemyTip.h"
#include "levels/Level.h"
#include "levels/LevelManager.h"
#include "progress/GameState.h"
#include "progress/Settings.h"
#include "sim/players/Players.h"
#include "support/game/GameHarness.h"
#include "view/View.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace {

using game::State;
using levels::Category;
using progress::AchievementGroup;
using progress::GameState;

constexpr double ANIMATION_SECONDS = 0.6;
constexpr double BATTLE_LIMIT_SECONDS = 3600;

/// Carries out a scripted player's orders by the pointer. Like a careful human, it pauses the battle to give them.
class Commander : public support::GameHarness {
public:
    /// From the level map, through the battle and back.
    void play(const progress::initialGamestate& request) {
        launchFromMap(request);
        fight(*sim::playerKind("plan").create(game().level().LEVELCODE, 1));
        // A lost battle offers another button than a won one, but both lead back to the map.
        tap(shows("gamelose") ? "btnquit" : "btncontinue");
        await("gameselector");
        advance(2);
    }

    void spendStars() {
        const GameState& state = GameState::getInstance();
        tap("btnUpgrades");
        await("btnDone");
        // The list is made from all stars ever won, not those left, so it also names skills bought
        // earlier; the check for 0 skips them.
        for (const auto* skill : sim::skillPurchases(data::Resources::getInstance().tables(), state.gettotalStars()))
            if (state.getTree().getSkill(*skill) == 0)
                tap(fmt::format("{}_{}", skill->name, skill->net));
        tap("btnDone");
        advance(2);
    }

private:
    void fight(sim::Player& player) {
        while (game().state().get() != State::GameOver) {
            // Two guards against an endless loop: an hour of battle time, and over 1000 turns in a
            // row in which that time stands still. The second catches a battle stuck behind an
            // overlay, where the first would never trip.
            if (game().world().elapsed() > BATTLE_LIMIT_SECONDS || _idleTurns++ > 1000)
                throw base::Error("The battle makes no progress");
            readTips();
            dismissOverlays();
            if (const auto order = player.decide(game().world(), game().orders())) {
                setPlaying(false);
                // Something may still block the battle after the pause. The order is then dropped,
                // and the player is asked again next turn.
                if (!game().state().isBlocked())
                    std::visit([this](const auto& kind) { carryOut(kind); }, *order);
            } else {
                advanceBattle();
            }
        }
    }

    void readTips() {
        // Clicks one tip at most and returns, so the list is not used after a click that may
        // change the tree. The insert comes last in the condition, so a tip counts as read only
        // when it is really clicked.
        for (game::NewEnemyTip* tip : vectorTree().findAll<game::NewEnemyTip>())
            if (!game().state().isBlocked() && tip->alpha() == 1 && _tipsRead.insert(tip->name()).second)
                return click(*tip);
    }

    void advanceBattle() {
        const double before = game().world().elapsed();
        if (progress::Settings::getInstance().gameSpeed() == 1)
            click("btnspeed");
        setPlaying(true);
        step();
        if (game().world().elapsed() > before)
            _idleTurns = 0;
    }

    // The button is a toggle, so it is clicked only in the opposite state. A second click would
    // undo the first, and after GameOver nothing is clicked.
    void setPlaying(bool playing) {
        if (!game().state().isBlocked() && game().state().get() == (playing ? State::Pause : State::Play))
            click("btnplay");
    }

    void carryOut(const sim::BuildOrder& order) {
        click(get(fmt::format("location{}", order.location)).localToGlobal({}));
        advance(ANIMATION_SECONDS);
        click(get(fmt::format("item{}", order.item)).localToGlobal({}));
        advance(ANIMATION_SECONDS);
        // The two clicks prove nothing by themselves; the location must now hold the ordered unit.
        EXPECT_EQ(game().world().getLocations().at(static_cast<std::size_t>(order.location))->skill(), order.item);
    }

    void carryOut(const sim::StrikeOrder& order) {
        const display::Point target = game().gpuMenuLayer().localToGlobal(view::View::transform3DToScreen(order.point));
        // A click on a covered point would reach the overlay instead of the ground, so the strike
        // is left out this turn.
        if (!isOpenGround(target))
            return;
        click(order.kind == world::StrikeKind::Air ? "buttonHelicopter" : "buttonBomb");
        click(target);
        // A strike that took effect cannot be ordered again at once.
        EXPECT_FALSE(game().orders().canStrike(order.kind));
    }

    void carryOut(const sim::ForceWaveOrder&) {
        if (shows("forceWave0"))
            click("forceWave0");
    }

    [[nodiscard]] bool isOpenGround(display::Point point) {
        const display::DisplayObject* overlay = vectorTree().hitTest(point);
        return overlay && overlay->parent() == find("menuLayer") && gpuTree().hitTest(point) == find("gameView");
    }

    int _idleTurns = 0;
    // Kept for the whole campaign, as one Commander plays all its levels.
    std::set<std::string> _tipsRead;
};

TEST(Campaign, ANewSlotIsPlayedThroughByThePointer) {
    Commander commander;
    commander.openMap();
    const auto& catalogue = levels::LevelManager::getInstance();
    for (int level = 0; level < catalogue.levelsCount(); ++level) {
        SCOPED_TRACE(fmt::format("story level {}", level + 1));
        commander.play({.levelnumber = level, .difficulty = data::DIFFICULTY_NORMAL});
        // Levels are launched by an index from 0, but their stars are kept from 1. A level without
        // stars ends the test here.
        ASSERT_GT(GameState::getInstance().getLevelStars(level + 1), 0);
        commander.spendStars();
    }
    for (int level = 0; level < catalogue.additionalCount(); ++level)
        commander.play({.levelnumber = level, .type = Category::Challenge});
    EXPECT_THAT(commander.missingContent(), testing::IsEmpty());

    // A copy taken before quitting, to compare with what is loaded afterwards.
    const progress::SlotData played = GameState::getInstance().getInfo();
    commander.quit();
    commander.openMap();
    const GameState& state = GameState::getInstance();
    EXPECT_TRUE(state.getInfo().maps == played.maps && state.getTree() == played.skillTree);
    EXPECT_EQ(state.AllLevelsFinishedUpTo(), data::DIFFICULTY_NORMAL);
    for (const auto group : {AchievementGroup::ForceWave, AchievementGroup::Strike, AchievementGroup::Difficulty})
        EXPECT_TRUE(state.getInfo().achievements.has(group, 1)) << progress::achievementRule(group).name;
    // Fewer than half of the stars are left, so the upgrades were really paid for.
    EXPECT_LT(state.getStars(), state.gettotalStars() / 2);
    for (const char* mode : {"Viper", "Magnet"})
        EXPECT_GT(state.getChallenge(mode), 5 * 60) << mode;
}

} // namespace
