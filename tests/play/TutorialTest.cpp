/*
 * Plays the first level as a newcomer would, and tests how the tutorial reacts to players who
 * leave its path. NewPlayer looks for the named hints on the screen, obeys each one once and
 * remembers their order, with the mouse or with a finger. NewPlayerTest goes on through an upgrade
 * and a restart of the game to check the saved progress. TutorialTest inherits the same player and
 * starts each case in a fresh first level.
 */
#include "data/Resources.h"
#include "game/Game.h"
#include "levels/Level.h"
#include "progress/GameState.h"
#include "support/game/GameHarness.h"
#include "view/View.h"
#include "world/World.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using game::State;
using progress::GameState;
using testing::ElementsAre;

// Names the item in the ring menu, as item100, and finds its cost in the tables.
constexpr int RIFLEMAN = 100;
constexpr double BATTLE_LIMIT_SECONDS = 900;

/// Knows the game only by what the screen shows, and acts only by the pointer.
class NewPlayer : public support::GameHarness {
public:
    explicit NewPlayer(bool touch = false) : GameHarness({.touch = touch}), _touch(touch) {}

    /// A finger previews with its first tap and confirms with its second.
    void choose(std::string_view name) {
        tap(name);
        if (_touch)
            tap(name);
    }

    // Counts locations from 0, as the markers do, while the TutorialDeploy hints count from 1:
    // deploy(1) answers TutorialDeploy2. The last wait lets the ring menu close.
    void deploy(std::size_t location) {
        tap(fmt::format("marker{}", location));
        choose(fmt::format("item{}", RIFLEMAN));
        advance(1);
    }

    /// Does what each step of the tutorial says, and then keeps deploying. Gives the steps in their order.
    std::vector<std::string> playFirstLevel() {
        const auto isOver = [this] { return shows("gamewin") || shows("gamelose"); };
        // At most 900 / 0.25 = 3600 rounds. The time that deploy() spends is not counted, so the
        // battle itself may run longer.
        for (double seconds = 0; seconds < BATTLE_LIMIT_SECONDS && !isOver(); seconds += 0.25) {
            followTutorial();
            // Waits for TutorialDeploy1, the last hint about a location. Filling locations earlier
            // could take one that the tutorial still means to ask for.
            if (std::ranges::count(_seen, "TutorialDeploy1") && !game().state().isBlocked())
                reinforce();
            advance(0.25);
        }
        return _seen;
    }

private:
    // True only the first time a step is seen. Without this memory a hint that stays on the screen
    // would be obeyed again every quarter of a second.
    bool noticesNew(const std::string& step) {
        if (!shows(step) || std::ranges::count(_seen, step))
            return false;
        _seen.push_back(step);
        return true;
    }

    void followTutorial() {
        // Pages come before the other hints, since they pause the battle and must be closed first.
        // Each call obeys one page or one deploy hint and returns, so the next call looks at the
        // screen afresh.
        for (const char* page : {"Welcome", "Earn", "Guards", "Recon", "Helper2", "Helper1", "Health"})
            if (noticesNew(fmt::format("Tutorial{}", page))) {
                EXPECT_EQ(game().state().get(), State::Pause) << page;
                return tap("NextButton");
            }
        for (const std::size_t location : {0, 1, 2})
            if (noticesNew(fmt::format("TutorialDeploy{}", location + 1)))
                return deploy(location);
        if (noticesNew("TutorialPlay"))
            tap("btnplay");
        // Only recorded, to prove that it appeared and when; the player does not act on it.
        noticesNew("tooltipForceWave");
    }

    // Deploys one unit at most in each call, at the first location that still shows its marker.
    // Expects a running battle, as its first tap on btnplay is meant to pause.
    void reinforce() {
        const auto& locations = game().world().getLocations();
        for (std::size_t location = 0; location < locations.size(); ++location)
            if (canAfford() && shows(fmt::format("marker{}", location))) {
                // Paused, so that no lesson comes between two taps.
                tap("btnplay");
                // A lesson may have come just before the pause. Nothing is deployed then, and
                // followTutorial() closes the lesson in the next round.
                if (!game().state().isBlocked()) {
                    deploy(location);
                    tap("btnplay");
                }
                return;
            }
    }

    static bool canAfford() {
        return game().world().cache() >= data::Resources::getInstance().tables().getLocationInfo(RIFLEMAN).cost;
    }

    bool _touch;
    std::vector<std::string> _seen;
};

class NewPlayerTest : public testing::TestWithParam<bool> {};

TEST_P(NewPlayerTest, LearnsWinsUpgradesAndFindsItAllAgain) {
    NewPlayer player(GetParam());
    player.openMap();
    player.tap("lvlpreview1");
    player.tap("btnlaunch");
    player.await("NextButton");
    // Gives the welcome page time to settle before the first step is looked for.
    player.advance(1);
    EXPECT_THAT(player.playFirstLevel(),
                ElementsAre("TutorialWelcome", "TutorialEarn", "TutorialGuards", "TutorialDeploy2", "TutorialPlay",
                            "tooltipForceWave", "TutorialDeploy3", "TutorialRecon", "TutorialDeploy1",
                            "TutorialHelper2", "TutorialHelper1", "TutorialHealth"));
    ASSERT_TRUE(player.shows("gamewin"));
    // The number is copied here, since the battle's state does not last beyond the battle and the
    // game is restarted below.
    const int stars = GameState::getInstance().getState().stars;
    EXPECT_EQ(stars, progress::MAX_STARS) << "doing as one is told deserves every star";
    player.tap("btncontinue");

    // A copy, because it is still needed after quit() for its cost and its place in the tree.
    const data::SkillInfo skill = data::Resources::getInstance().tables().getNetInfo(1).front();
    player.advance(2);
    player.tap("btnUpgrades");
    player.await("btnDone");
    player.choose(skill.name + "_1");
    player.tap("btnDone");
    player.advance(2);
    player.tap("lvlpreview2");
    player.tap("btnlaunch");
    player.await("towerPresentation");
    EXPECT_THAT(player.missingContent(), testing::IsEmpty());

    player.quit();
    player.start();
    player.openMap();
    // Read after the restart, so the stars and the skill must come from the saved slot. What is
    // left is the stars won less the price of the one skill.
    const GameState& state = GameState::getInstance();
    EXPECT_EQ(state.getLevelStars(1), stars);
    EXPECT_EQ(state.getStars(), stars - skill.cost);
    EXPECT_GT(state.getSkill(skill.skill, skill.net), 0);
    player.tap("lvlpreview2");
    player.await("btnlaunch");
}

INSTANTIATE_TEST_SUITE_P(Pointers, NewPlayerTest, testing::Bool(),
                         [](const auto& touch) { return touch.param ? "Finger" : "Mouse"; });

// Uses the mouse, the default of NewPlayer, so choose() needs a single tap.
class TutorialTest : public testing::Test, protected NewPlayer {
protected:
    TutorialTest() { launch({.levelnumber = 0}); }
};

TEST_F(TutorialTest, TheArrowFollowsItsLocationAndHidesBehindTheRingMenu) {
    dismissOverlays();
    // The arrow stands 40 / zoom above its location, on a map whose heights from the screen's middle count 1.19 times.
    const auto expectPointing = [this](double zoom) {
        const display::DisplayObject& layer = game().gpuMenuLayer();
        const display::Point location =
            layer.localToGlobal(view::View::transform3DToScreen(game().world().getLocations().at(1)->position()));
        const display::Point arrow = get("helparrow").localToGlobal({});
        EXPECT_NEAR(arrow.x, location.x, 1);
        // For example, with the location 100 below the layer's origin at zoom 2, the arrow is
        // expected at 119 - 20 = 99 below it.
        EXPECT_NEAR(arrow.y, layer.y() + 1.19 * (location.y - layer.y()) - 40 / zoom, 1.5);
    };
    expectPointing(1);

    // Zooms and then drags, so the arrow must follow both the scale and the shift of the map.
    zoom({400, 250}, 2);
    drag({400, 400}, {500, 420});
    advance(2);
    expectPointing(2);

    tap("marker1");
    advance(0.5);
    EXPECT_FALSE(shows("helparrow"));
    tap("itemClose");
    advance(1);
    EXPECT_TRUE(shows("helparrow"));
}

TEST_F(TutorialTest, APlayerWhoStartsEarlyAndDeploysElsewhereIsNotHeldUp) {
    // The key would start the battle if the open page did not hold it.
    pressKey(platform::Key::Space);
    EXPECT_EQ(game().state().get(), State::Pause) << "the welcome blocks the keys";
    dismissOverlays();
    tap("btnplay");
    // Takes the location that TutorialDeploy3 would point to, so that hint has nothing left to ask
    // for.
    deploy(2);
    EXPECT_EQ(game().state().get(), State::Play);
    EXPECT_FALSE(shows("helparrow"));
    EXPECT_FALSE(runUntil([this] { return shows("TutorialDeploy3"); }, 90)) << "its location is taken";
}

TEST_F(TutorialTest, APlayerWhoCannotPayIsNotAskedForAUnit) {
    dismissOverlays();
    deploy(1);
    tap("btnplay");
    world::World& world = game().world();
    // Spends whatever it earns at once.
    const base::Connection spending = world.cacheChanged.connect([&world] { world.setCache(0); });
    world.setCache(0);
    bool asked = false;
    const base::Connection lessons = game().level().tutorialCue.connect(
        [&asked](levels::TutorialCue cue) { asked = asked || cue == levels::TutorialCue::Build2Tower; });
    // Waits for the cue itself. Otherwise the missing hint below could simply mean that its moment
    // had not come yet.
    ASSERT_TRUE(runUntil([&asked] { return asked; }, 120));
    EXPECT_FALSE(shows("TutorialDeploy3"));
    EXPECT_EQ(game().state().get(), State::Play);
    // The tutorial must not leave a request open either, or it could turn up later.
    EXPECT_EQ(game().orders().deployRequest(), std::nullopt);
}

TEST_F(TutorialTest, APlayerWhoCanPayForARiflemanButNotForTheScoutIsNotAskedForTheScout) {
    // 65 lies between the two prices, so a check against the cheaper unit would wrongly let the
    // scout's hint through.
    static constexpr int POINTS = 65; // a rifleman costs 50, the scout 100
    dismissOverlays();
    deploy(1);
    tap("btnplay");
    ASSERT_TRUE(runUntil([this] { return shows("TutorialDeploy3"); }, 120));
    deploy(2);
    world::World& world = game().world();
    // Declared outside the callback, so that the connection made inside it lives on until the test
    // ends.
    base::Connection holding;
    bool asked = false;
    const base::Connection lessons = game().level().tutorialCue.connect([&](levels::TutorialCue cue) {
        if (cue == levels::TutorialCue::ReconPresentation) {
            world.setCache(POINTS);
            // Puts the points back to 65 after each change, so that income cannot reach the 100
            // that the scout costs.
            holding = world.cacheChanged.connect([&world] { world.setCache(POINTS); });
        }
        asked = asked || cue == levels::TutorialCue::Build3Tower;
    });
    ASSERT_TRUE(runUntil([this] { return shows("TutorialRecon"); }, 120));
    tap("NextButton");
    ASSERT_TRUE(runUntil([&asked] { return asked; }, 10));
    // A hint would need a moment to appear after its cue; checking at once could miss it.
    advance(0.5);
    EXPECT_FALSE(shows("TutorialDeploy1"));
    EXPECT_EQ(game().state().get(), State::Play);
}

TEST_F(TutorialTest, ARestartClearsTheHintsAndBeginsAgain) {
    dismissOverlays();
    tap("btnconfig");
    tap("btnrestart");
    EXPECT_TRUE(shows("gamereload"));
    // The arrow of the old battle must be gone while the reload screen is still up, not only once
    // the new battle begins.
    EXPECT_FALSE(shows("helparrow"));
    await("TutorialWelcome");
    EXPECT_FALSE(shows("gamereload"));
    EXPECT_TRUE(gpuTree().running());
    // The welcome page holds the new battle just as it held the first one.
    EXPECT_TRUE(game().state().isBlocked());
}

} // namespace
