/*
 * Plays whole battles through the user interface and checks how they start, run, end and clear up
 * after themselves. Most tests build a BattleFixture, let begin() bring up a small battle in its
 * opening pause, then click, press keys and step frames until the state in question is reached.
 * Tests that need another number of lives rewrite the level data in a copied package and launch a
 * GameHarness on it. Settings, GameState, Achievements and the media managers are singletons, so
 * tests read them, or emit through them, without going through the battle.
 */
#include "app/launcher/GameLauncher.h"
#include "base/Math.h"
#include "display/text/TextField.h"
#include "display/texture/TexturePage.h"
#include "game/notices/AchieveWidget.h"
#include "game/notices/NewEnemyTip.h"
#include "levels/Level.h"
#include "media/Library.h"
#include "media/audio/MusicManager.h"
#include "media/audio/SoundManager.h"
#include "play/battle/BattleFixture.h"
#include "progress/Settings.h"
#include "support/game/PackageCopy.h"

#include <fstream>

namespace play {
namespace {

using game::State;
using platform::Key;

// Bounds the wait, so a battle that stalls makes playToTheEnd() return false instead of running on
// for ever.
constexpr double LONGEST_BATTLE_SECONDS = 200;

// Calling the wave also takes the battle out of its opening pause, so btnplay is not needed.
// GameOver stands for victory and defeat alike, so a caller must still look for "gamewin" or
// "gamelose".
bool playToTheEnd(BattleFixture& battle) {
    battle.click("btnspeed");
    battle.confirm("forceWave0");
    return battle.runUntil([&] { return battle.state() == State::GameOver; }, LONGEST_BATTLE_SECONDS);
}

TEST_P(EitherControls, ADefendedRoadIsWon) {
    for (const int location : {0, 1}) {
        battle.order(location, 100);
        battle.order(location, 110);
    }
    ASSERT_TRUE(playToTheEnd(battle));

    EXPECT_NE(battle.find("gamewin"), nullptr);
    EXPECT_EQ(battle.statistics().stars, 3);
    // Two waves of three: nobody may get through.
    EXPECT_EQ(battle.statistics().infantrykills, 6);
    // Item 100 costs 50 and item 110 costs 75, so two locations take 250 of the 300. The 50 left
    // over plus the earnings must be what the panel shows.
    EXPECT_EQ(battle.reads("money"), std::to_string(50 + battle.statistics().money));
    EXPECT_EQ(progress::GameState::getInstance().getStars(), 3);
}

TEST_P(EitherControls, AnOpenRoadIsLostAndRestartsAfresh) {
    // Location 2 is away from the road, so the attackers get through, yet there is a purchase for
    // the restart to undo.
    battle.order(2, 100);
    ASSERT_TRUE(playToTheEnd(battle));
    EXPECT_NE(battle.find("gamelose"), nullptr);
    EXPECT_EQ(battle.reads("lives"), "0");
    // Space switches between pause and play during a battle; it must not bring a finished one back
    // to life.
    battle.pressKey(Key::Space);
    EXPECT_EQ(battle.state(), State::GameOver);

    battle.tap("btnrestart");
    battle.await("btnplay");

    EXPECT_EQ(battle.state(), State::Pause);
    // playToTheEnd() had raised the speed, and the setting lives in a singleton that outlasts the
    // battle, so the restart has to put it back.
    EXPECT_EQ(progress::Settings::getInstance().gameSpeed(), 1);
    EXPECT_EQ(battle.reads("lives"), "5");
    EXPECT_EQ(battle.reads("money"), "300");
    // An empty location offers item 200, so this purchase also shows that the item 100 bought
    // before the restart is gone.
    battle.order(2, 200);
    EXPECT_EQ(battle.itemAt(2), 200);
}

TEST(BattleCourse, ALevelThatGrantsNoLivesIsLostAsSoonAsItShows) {
    // Declared before the harness and therefore destroyed after it, so the copy outlives the game
    // that reads from it.
    const support::PackageCopy package;
    const std::string key = "assets/levels/level002/data.json";
    std::string level = (std::stringstream() << std::ifstream(package.path() / key).rdbuf()).str();
    const std::string lives = "\"guard\":20";
    // Stops with a clear failure if the level's figure changes; replace() at npos would throw
    // std::out_of_range.
    ASSERT_NE(level.find(lives), std::string::npos);
    package.write(key, level.replace(level.find(lives), lives.size(), "\"guard\":0"));

    support::GameHarness game;
    game.options.packageDirectory = package.path();
    // Level numbers count from 0, so 1 is level002, whose data was rewritten above.
    game.launch({.levelnumber = 1});
    game.await("gamelose");
    EXPECT_EQ(game.game().state().get(), State::GameOver);
    EXPECT_EQ(game.find("towerPresentation"), nullptr);

    game.tap("btnquit");
    game.await("gameselector");
    EXPECT_EQ(game::Game::getInstance(), nullptr);
}

TEST(BattleCourse, TimeRunsOnlyInPlayAndThriceAsFastAtSpeed) {
    BattleFixture battle;
    battle.begin();
    // Measures game time against frames. A frame of the harness is 1/60 s, so 60 frames make one
    // second of real time.
    const auto gameSecondsIn = [&](int frames) {
        const double before = battle.world().elapsed();
        battle.step(frames);
        return battle.world().elapsed() - before;
    };

    EXPECT_EQ(gameSecondsIn(60), 0);
    battle.pressKey(Key::Space);
    // The key press itself runs two frames, and 2 × 1/60 s of play have passed by the time it
    // returns.
    EXPECT_DOUBLE_EQ(battle.world().elapsed(), 1.0 / 30);
    // Sixty added fractions may round a little, hence the tolerance; a pause adds nothing and is
    // compared exactly.
    EXPECT_NEAR(gameSecondsIn(60), 1, 1e-6);
    battle.click("btnspeed");
    EXPECT_NEAR(gameSecondsIn(60), 3, 1e-6);
    // A negative speed divides: at -2, one real second brings half a second of game time.
    progress::Settings::getInstance().setGameSpeed(-2);
    EXPECT_NEAR(gameSecondsIn(60), 0.5, 1e-6);
    battle.click("btnplay");
    EXPECT_EQ(gameSecondsIn(60), 0);
}

TEST(BattleCourse, ASurvivalClockShowsTheWorldsWholeSecondsAfterEveryFrameAndAtTheEnd) {
    // With one life the first attacker through ends the battle; at speed 3 the clock passes a second every 20 frames.
    for (const std::string_view level : {"level-endless-001", "level-endless-002"}) {
        const support::PackageCopy package;
        const std::string key = fmt::format("assets/levels-addon/{}/data.json", level);
        std::string data = (std::stringstream() << std::ifstream(package.path() / key).rdbuf()).str();
        const std::string lives = "\"guard\":20";
        ASSERT_NE(data.find(lives), std::string::npos) << level;
        package.write(key, data.replace(data.find(lives), lives.size(), "\"guard\":1"));

        support::GameHarness game;
        game.options.packageDirectory = package.path();
        // The level's number is its place among the challenges, again from 0, so
        // "level-endless-001" is number 0.
        game.launch({.levelnumber = level == "level-endless-001" ? 0 : 1, .type = levels::Category::Challenge});
        game.dismissOverlays();
        const world::World& world = support::GameHarness::game().world();
        // Cut as the game cuts every figure, and as the summary and the record are.
        const auto wholeSeconds = [&world] { return base::toInt(world.elapsed()); };
        // Builds the expected text independently of the game: 3725 seconds would read 01:02:05.
        const auto worldTime = [&] {
            const int seconds = wholeSeconds();
            return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
        };
        const auto clock = [&game] {
            // The cast to a reference throws std::bad_cast if "timer" is no text field, so a wrong
            // object cannot pass unnoticed.
            return dynamic_cast<display::TextField&>(*game.get<display::Container>("timerPanel").findByName("timer"))
                .text();
        };
        game.click("btnspeed");
        game.click("btnplay");
        int crossings = 0;
        // At most 300 seconds of frames, or 900 seconds of game time at speed 3. If the battle is
        // still going by then, the assertion after the loop reports it.
        for (int frame = 0; frame < 60 * 300 && game.game().state().get() != State::GameOver; ++frame) {
            const int before = wholeSeconds();
            game.step();
            // Counts the whole seconds passed. Comparing after each single step catches a clock
            // that lags by even one frame when the second changes.
            crossings += wholeSeconds() - before;
            ASSERT_EQ(clock(), worldTime()) << level << ", frame " << frame;
        }
        ASSERT_EQ(game.game().state().get(), State::GameOver) << level;
        // Guards against an empty success: a battle that ended at once would hardly have moved the
        // clock.
        EXPECT_GT(crossings, 10) << level;
        const int record = progress::GameState::getInstance().getChallenge(support::GameHarness::game().level().mode);
        EXPECT_EQ(clock(), fmt::format("{:02}:{:02}:{:02}", record / 3600, record / 60 % 60, record % 60))
            << level << ": the stored record";
    }
}

TEST(BattleCourse, OnlySlowPlayLowersTheQuality) {
    BattleFixture battle;
    battle.begin();
    const progress::Settings& settings = progress::Settings::getInstance();
    // begin() leaves the battle paused, so the first press starts play and the second pauses it
    // again. Four rounds give 6 seconds of play and 40 of pause, and the long pauses must not
    // count as slow frames.
    for (int pause = 0; pause < 4; ++pause) {
        battle.pressKey(Key::Space);
        battle.advance(1.5);
        battle.pressKey(Key::Space);
        battle.advance(10);
    }
    EXPECT_TRUE(settings.dust);

    battle.pressKey(Key::Space);
    for (int frame = 0; frame < 120 && settings.dust; ++frame) {
        // Together with the harness's own 1/60 s, each frame now lasts about 0.067 s, or 15 frames
        // a second. The loop ends as soon as the quality drops, within 120 frames or 8 seconds.
        battle.clock().advance(0.05);
        battle.step();
    }
    EXPECT_FALSE(settings.dust);
    // Without the extra time the frames are back at 60 a second, and the quality must recover by
    // itself.
    EXPECT_TRUE(battle.runUntil([&] { return settings.dust; }, 10));
}

TEST(BattleCourse, TheQualityMovesOnlyOutsideTheBandOf35To45FramesASecond) {
    // Ten seconds of play at a frame rate: the harness's frame is 1/60 s, and the clock runs on by the rest.
    const auto playAt = [](BattleFixture& battle, double rate) {
        for (int frame = 0; frame < 10 * rate; ++frame) {
            // At 36 frames a second this adds 1/36 - 1/60, about 0.011 s, and the loop runs 360
            // frames. The rate must stay below 60, or the clock would be asked to go backwards.
            battle.clock().advance(1 / rate - 1.0 / 60);
            battle.step();
        }
    };
    // Inside the band the quality stays as it was: 36 keeps it high and 44 keeps it low. Just
    // outside, 34 lowers it and 46 raises it.
    for (const auto& [lowered, rate, dust] :
         {std::tuple{false, 36.0, true}, {false, 34.0, false}, {true, 44.0, false}, {true, 46.0, true}}) {
        BattleFixture battle;
        battle.begin();
        const progress::Settings& settings = progress::Settings::getInstance();
        battle.pressKey(Key::Space);
        if (lowered) {
            // Twenty frames a second is far below the band, which brings the quality down before
            // the rate under test begins.
            playAt(battle, 20);
            ASSERT_FALSE(settings.dust);
        }
        playAt(battle, rate);
        EXPECT_EQ(settings.dust, dust) << rate << " frames a second";
    }
}

TEST(BattleCourse, KeysDoNothingUnderADialog) {
    BattleFixture battle;
    battle.begin();
    battle.click("btnconfig");

    battle.pressKey(Key::Space);
    // Outside a dialog this key picks a strike for the next click on the ground. The click after
    // the dialog has closed shows that the key was not remembered either.
    battle.pressKey(Key::Digit1);
    battle.tap("btnresume");
    battle.click(BattleFixture::OPEN_GROUND);

    EXPECT_EQ(battle.state(), State::Pause);
    EXPECT_EQ(battle.statistics().airStrikes, 0);
}

TEST(BattleCourse, TheFirstWaveStartsTheBattleMusic) {
    BattleFixture battle;
    battle.begin();
    EXPECT_EQ(media::MusicManager::getInstance().state(), media::MusicMode::Prepare);
    battle.confirm("forceWave0");
    battle.step(2);
    EXPECT_EQ(media::MusicManager::getInstance().state(), media::MusicMode::Game);
}

TEST(Notices, TwoToastsStandAtOnceAndLeaveByThemselvesOrAtATouch) {
    BattleFixture battle(Controls::Touch);
    battle.begin();
    for (const int code : {11, 21, 31})
        progress::Achievements::getInstance().achieved.emit(code);
    battle.advance(2);
    // Two toasts may stand at a time, so the third has pushed out the oldest.
    EXPECT_EQ(battle.find("toast11"), nullptr);
    const double lowestY = battle.get("toast21").y();
    // y grows downwards, so the newer toast stands above the older one.
    EXPECT_LT(battle.get("toast31").y(), lowestY);

    battle.click("toast21");
    battle.advance(1);
    EXPECT_EQ(battle.find("toast21"), nullptr);
    // Once the lower toast is touched away, the other slides down into exactly its place.
    EXPECT_DOUBLE_EQ(battle.get("toast31").y(), lowestY);
    battle.advance(3.1);
    EXPECT_TRUE(battle.findAll<game::AchieveWidget>().empty());
}

TEST(Notices, NoneStandsBeneathTheDialogThatEndsTheBattle) {
    BattleFixture battle;
    battle.begin();
    battle.order(0, 100);
    battle.order(1, 100);
    battle.get<game::TipBox>("tipbox").show("TerroristRebel");
    progress::Achievements::getInstance().achieved.emit(11);
    ASSERT_TRUE(playToTheEnd(battle));
    // What the victory itself wins comes after the end.
    progress::Achievements::getInstance().achieved.emit(21);

    // A notice may still be in the display tree though hidden, so visibility is tested rather than
    // presence.
    const auto shown = [](const auto* notice) { return BattleFixture::isShown(*notice); };
    EXPECT_NE(battle.find("gamewin"), nullptr);
    EXPECT_TRUE(std::ranges::none_of(battle.findAll<game::AchieveWidget>(), shown));
    EXPECT_TRUE(std::ranges::none_of(battle.findAll<game::NewEnemyTip>(), shown));
}

TEST(Notices, ATipWaitsThroughAPauseAndGoesWithItsCard) {
    BattleFixture battle;
    progress::initialGamestate secondLevel;
    secondLevel.levelnumber = 1;
    battle.launch(secondLevel);
    battle.dismissOverlays();
    battle.advance(0.5);
    battle.confirm("forceWave0");
    ASSERT_TRUE(battle.runUntil([&] { return !battle.world().knownEnemies().empty(); }));
    // A tip is named after its enemy's code. Taking the first one is valid because the wait above
    // made sure that the set is not empty.
    const std::string tip = "tip" + *battle.world().knownEnemies().begin();

    battle.click("btnplay");
    // Far longer than a tip would need to wait; time spent in a pause must not use up its stay.
    battle.advance(70);
    battle.click("btnplay");
    // Opening the card pauses the game. The tip has to stand as long as the card does, and goes
    // when btnOK closes it and play resumes.
    battle.click(tip);
    battle.advance(2);
    EXPECT_EQ(battle.state(), State::Pause);
    EXPECT_TRUE(battle.shows(tip));

    battle.tap("btnOK");
    battle.advance(1.5);
    EXPECT_EQ(battle.state(), State::Play);
    EXPECT_EQ(battle.find(tip), nullptr);
}

TEST(Notices, ATipOpensOnlyOnAPressAndReleaseOnIt) {
    BattleFixture battle;
    battle.begin();
    battle.click("btnplay");
    battle.get<game::TipBox>("tipbox").show("TerroristRebel");
    battle.advance(0.5);
    const display::Point tip = battle.centreOf("tipTerroristRebel");

    // The press begins on the ground and merely ends on the tip, which must not count as a click
    // on it.
    battle.press(BattleFixture::OPEN_GROUND);
    battle.moveTo(tip);
    battle.release(tip);
    battle.advance(0.5);
    EXPECT_EQ(battle.find("unitInfo"), nullptr);
    EXPECT_EQ(battle.state(), State::Play);

    battle.click(tip);
    battle.await("unitInfo");
    EXPECT_EQ(battle.state(), State::Pause);
}

TEST(Notices, TipsKeepNeitherAMarkerNorAStrikeFromThePlayer) {
    BattleFixture battle;
    battle.begin();
    auto& tips = battle.get<game::TipBox>("tipbox");
    for (const char* code : {"TerroristRebel", "TerroristATV", "TerroristH3", "TerroristM60"})
        tips.show(code);
    battle.zoomTo(2);
    // The wave's marker must lie clear to the right of the column of tips, where it can still be
    // clicked.
    EXPECT_GT(battle.centreOf("forceWave0").x, tips.stageBounds().right());

    battle.pressKey(Key::Digit2);
    // With a strike picked, a click on a tip goes through to the map. The strike is counted, and
    // no card blocks the game.
    battle.click(battle.centreOf("tipTerroristH3"));

    EXPECT_EQ(battle.statistics().airStrikes, 1);
    EXPECT_FALSE(battle.game().state().isBlocked());
}

TEST(BattleCourse, FiftyBattlesLeaveNothingBehind) {
    // These options replace SMALL_WINDOW altogether, so its size is repeated beside the audio
    // output.
    BattleFixture battle(Controls::Mouse,
                         {.pixelWidth = 800, .pixelHeight = 500, .audio = platform::AudioOutput::Loopback});
    // Each is left in the thick of it: shots in the air, a toast up, a menu open and a card beside it.
    const auto fightAndLeave = [&] {
        battle.begin();
        battle.order(0, 100);
        battle.confirm("forceWave0");
        for (const Key key : {Key::Digit1, Key::Digit2}) {
            battle.pressKey(key);
            battle.click(BattleFixture::OPEN_GROUND);
        }
        battle.advance(2.5);
        progress::Achievements::getInstance().achieved.emit(11);
        battle.openMenu(1);
        battle.moveTo(battle.centreOf("item300"));
        battle.advance(0.5);
        battle.stage().render();
        EXPECT_GT(media::SoundManager::getInstance().playingCount(), 0);
        battle.application().gameLauncher().closeLevel();
        battle.advance(1);
        // Comes after the level is closed, since media still in use by the battle would not be
        // released and would be counted below.
        media::Library::getInstance().releaseUnused();
        return std::tuple(display::DisplayObject::livingCount(), display::TexturePage::livingCount(),
                          media::SoundManager::getInstance().playingCount());
    };

    // The first battle sets the measure instead of zero, because the screens that remain own
    // objects and textures too. What matters is that later rounds add nothing.
    const auto afterFirst = fightAndLeave();
    EXPECT_EQ(std::get<2>(afterFirst), 0);
    for (int round = 2; round <= 50; ++round)
        ASSERT_EQ(fightAndLeave(), afterFirst) << "battle " << round;
    EXPECT_EQ(game::Game::getInstance(), nullptr);
}

} // namespace
} // namespace play
