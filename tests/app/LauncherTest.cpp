/*
 * Drives whole battles from the menus through the game harness and checks what the launcher does
 * at the edges: loss of focus, resources that are late or broken, and an ad between battle and
 * map. Tests set options and server content first, then start the game or open the map, then tap
 * widgets by name and wait for others to appear. Package copies let a test break files without
 * touching the real ones. A loopback server plays the part of the ad service.
 */
#include "app/launcher/GameLauncher.h"
#include "data/AssetManager.h"
#include "game/Game.h"
#include "media/pictures/TexturesAsset.h"
#include "platform/Window.h"
#include "progress/GameState.h"
#include "support/game/GameHarness.h"
#include "support/game/PackageCopy.h"
#include "support/headless/LoopbackServer.h"
#include "view/animations/AnimationCache.h"
#include "world/World.h"

#include <gmock/gmock.h>

namespace app {
namespace {

// Inherits the harness, so that tests call launch, tap and await directly. The server is a member
// and lives as long as the test that uses its addresses.
class LauncherTest : public testing::Test, protected support::GameHarness {
protected:
    /// Plays without an order until the battle is lost, and leaves it.
    void loseAndLeave() {
        // The hard setting, the speed button and the direct switch to Play bring the defeat about
        // sooner. If it does not come within the limit, the assertion leaves only this helper:
        // btnquit is not tapped, but the calling test goes on.
        launch({.levelnumber = 1, .difficulty = data::DIFFICULTY_HARD});
        dismissOverlays();
        tap("btnspeed");
        game().state().set(game::State::Play);
        ASSERT_TRUE(runUntil([this] { return shows("gamelose"); }, 600));
        tap("btnquit");
    }

    // Call it before start, since it fills in the options that the game starts with. The picture
    // is one flat opaque colour, 0xFF2040FF with its alpha in front, so a test can recognise it on
    // screen as 0x2040FF at a single point.
    void offerAd(const std::string& description) {
        server.put("loader", description);
        server.put("ad.png", std::string(base::asText(platform::Bitmap(16, 10, 0xFF2040FF).encodePng())));
        options.settings.adsEnabled = true;
        options.settings.adsUrl = server.url("/store/loader");
    }

    support::LoopbackServer server;
};

TEST_F(LauncherTest, ABattleStandsStillWithoutFocusAndUnderItsMenu) {
    launch({.levelnumber = 1});
    dismissOverlays();
    tap("btnplay");
    EXPECT_TRUE(platform::Window::getInstance().keepsAwake());
    // Tells whether the battle moves by comparing the world's own time before and after ten steps.
    const auto advances = [this] {
        const double before = game().world().elapsed();
        step(10);
        return game().world().elapsed() > before;
    };

    runtime().focusChanged.emit(false);
    EXPECT_FALSE(advances());
    runtime().focusChanged.emit(true);
    EXPECT_TRUE(advances());

    // Focus that comes back must not resume a battle whose menu is still open, so losing and
    // regaining it here has to leave the world at rest.
    tap("btnconfig");
    runtime().focusChanged.emit(false);
    runtime().focusChanged.emit(true);
    EXPECT_FALSE(advances());

    tap("btnquit");
    EXPECT_EQ(await("gameselector").x(), 25);
    // Gives the map time to settle before checking that the battle's animations have stopped and
    // that the screen may go dark again.
    advance(1);
    EXPECT_FALSE(gpuTree().running());
    EXPECT_FALSE(platform::Window::getInstance().keepsAwake());
}

TEST_F(LauncherTest, ABattleThatBeginsBeforeTheMenusLoadedTheTerrainWaitsForIt) {
    // One from each animation atlas, which the start-up has loaded.
    constexpr std::array ANIMATIONS = {"healthbar-enemy", "ah-1z-rotor"};
    start();
    const view::AnimationCache& animations = view::AnimationCache::getInstance();
    for (const char* animation : ANIMATIONS)
        EXPECT_TRUE(animations.getAnimationInfo(animation));
    // The test means something only while no terrain is loaded. Were one present here, startLevel
    // would have nothing to wait for.
    ASSERT_FALSE(media::TexturesAsset::getInstance().currentSetting());

    // What the save slots would do, without the frames that they take.
    progress::GameState::getInstance().useSlot(0);
    application().gameLauncher().startLevel({.levelnumber = 1});
    await("btnplay");
    EXPECT_EQ(media::TexturesAsset::getInstance().currentSetting(), media::Atlas::SettingA);
}

TEST_F(LauncherTest, ATerrainThatFailsInTheMenusIsReportedOnceAndKeepsEveryBattleFromStarting) {
    const support::PackageCopy package;
    // Removes setting-a-ld, setting-a-sd and setting-a, so no size of the picture is left to fall
    // back on.
    for (const char* suffix : {"-ld", "-sd", ""})
        package.remove(fmt::format("assets/setting-a/setting-a{}.webp", suffix));
    options.packageDirectory = package.path();
    start();
    ASSERT_TRUE(waitFor([this] { return !uncaughtErrors.empty(); }));
    openMap();
    // Expects exactly one error after both title and map have been shown, and empties the list at
    // the same time.
    EXPECT_THAT(std::exchange(uncaughtErrors, {}), testing::ElementsAre(testing::HasSubstr("setting-a")));

    tap("lvlpreview1");
    // The second round shows that the failure lasts and that the briefing stays open behind the
    // notice: btnlaunch is tapped again without choosing the level anew.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("btnlaunch");
        await("loadFailure");
        tap("btnOK");
        EXPECT_EQ(game::Game::getInstance(), nullptr);
    }
}

TEST_F(LauncherTest, ALevelThatFailsToLoadSaysSoAndLeavesTheMenusUsable) {
    const support::PackageCopy package;
    options.packageDirectory = package.path();
    openMap();
    const std::string key = "assets/levels/level001/data.json";
    // Keeps the intact content, so that the level can be repaired for the second launch.
    const base::Bytes level = data::AssetManager::getInstance().require(key);
    const auto acknowledgeFailure = [this] {
        await("loadFailure");
        tap("btnOK");
        EXPECT_EQ(game::Game::getInstance(), nullptr);
    };

    package.write(key, "{}");
    tap("lvlpreview1");
    tap("btnlaunch");
    acknowledgeFailure();

    package.write(key, base::asText(level));
    // The briefing is still open after the failure, so launching again is enough, and the repaired
    // file must be read afresh.
    tap("btnlaunch");
    await("btnplay");
    dismissOverlays();

    package.write(key, "{}");
    tap("btnconfig");
    // A restart reads the level again as well. When that fails, the running battle is gone too,
    // and the player must be able to choose a level on the map.
    tap("btnrestart");
    acknowledgeFailure();
    tap("lvlpreview1");
    await("briefing");
}

TEST_F(LauncherTest, AnAdComesBetweenTheBattleAndTheMap) {
    offerAd(R"({"picture": ")" + server.url("/store/ad.png") + R"(", "duration": 3})");
    start();
    // Waits until the ad's container has its three children, so that the battle does not end
    // before the ad is ready to be shown.
    ASSERT_TRUE(waitFor([this] { return find("ad") && get<display::Container>("ad").numChildren() == 3; }));
    EXPECT_EQ(server.requests().front().get_param_value("v"), "1");

    loseAndLeave();
    // The ad lasts 3: after 2 it still covers the map, after 4 in all it has made way for it.
    advance(2);
    EXPECT_EQ(colorAt({400, 250}), 0x2040FFU);
    EXPECT_FALSE(shows("gameselector"));
    advance(2);
    EXPECT_TRUE(shows("gameselector"));
    EXPECT_FALSE(shows("ad"));
}

TEST_F(LauncherTest, AnAdThatNeverArrivesHoldsNobodyUp) {
    offerAd(R"({"picture": ")" + server.url("/hang/ad.png") + R"("})");
    start();
    // Here only the container is awaited, since the picture in it does not arrive. The map must
    // still come up within 4 after leaving the battle.
    ASSERT_TRUE(waitFor([this] { return find("ad"); }));
    loseAndLeave();
    advance(4);
    EXPECT_TRUE(shows("gameselector"));
}

} // namespace
} // namespace app
