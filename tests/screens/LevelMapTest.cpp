/*
 * Drives the level map by clicks, wheel, keys and swipes, and checks which page, tile or screen
 * results. Progress is first booked in the slot, and the map is then either opened on it or told
 * of the result through `Update`, which plays the unlocking. Time moves only when a test advances
 * it, so animations can be examined midway. The touch tests run the same fixture with touch
 * switched on.
 */
#include "media/pictures/GraphicTools.h"
#include "screens/MenuFixture.h"
#include "screens/framework/TouchScrollLayer.h"
#include "screens/map/PanelLevel.h"
#include "widgets/buttons/Buttons.h"

namespace screens {
namespace {

using display::Point;

struct LevelMapTest : testing::Test, MenuFixture {
    using MenuFixture::MenuFixture;

    // Takes the newest scroll layer, so with a paged screen open above the map it would give that
    // screen's page.
    int page() { return findAll<TouchScrollLayer>().back()->currentState(); }
    LevelTile& tile(int number) { return get<LevelTile>("lvlpreview" + std::to_string(number)); }
};

struct TouchMapTest : LevelMapTest {
    TouchMapTest() : LevelMapTest({.touch = true}) {}
};

TEST_F(LevelMapTest, ANewSlotOffersOnlyTheFirstLevelAndBackGivesTheSlotUp) {
    ScreenLevels& map = openMap();
    EXPECT_FALSE(state.getInfo().newgame);
    go("lvlpreview2");
    EXPECT_FALSE(shows("briefing"));
    go("lvlpreview1");
    EXPECT_TRUE(shows("briefing"));
    go("btnBack");

    // The map only signals that it has no screen to return to; emptying the menu is left to the
    // listener.
    map.listen(map.noScreen, [&] { menu.removeChildren(); });
    go("btnBack");
    EXPECT_EQ(menu.numChildren(), 0);
    EXPECT_FALSE(state.readyToMapSelect());
}

TEST_F(LevelMapTest, OpensOnTheNextLevelUnlessTheSlotRemembersAPage) {
    // Level 9 is next, and its tile is on the second page, number 1.
    winUpTo(8);
    openMap();
    EXPECT_EQ(page(), 1);
    go("page0");
    state.useSlot(0);
    openMap();
    EXPECT_TRUE(shows("lvlpreview1"));

    // A remembered page past the end opens the last page, number 2.
    state.setScreenState("gameselector", 99);
    openMap();
    EXPECT_EQ(page(), 2);
}

TEST_F(LevelMapTest, AFirstWinUnlocksTheNextTileAndTurnsToItsPage) {
    winUpTo(7);
    ScreenLevels& map = openMap();
    // Zero stars stand for a lost battle, which must unlock nothing.
    map.Update(8, 0);
    EXPECT_TRUE(tile(9).locked());

    win(8, 2);
    map.Update(8, 2);
    EXPECT_FALSE(tile(9).locked());
    // Seven wins of 3 stars and one of 2 make 7 * 3 + 2 = 23.
    EXPECT_EQ(get<widgets::ButtonUpgrades>("btnUpgrades").label(), "Upgrades (23)");
    // The page must hold until the unlocking has played: still the first page at 1.9 s, turned by
    // 2.6 s.
    advance(1.9);
    EXPECT_EQ(page(), 0);
    advance(0.7);
    EXPECT_TRUE(shows("lvlpreview9"));
}

TEST_F(LevelMapTest, AFirstWinPlaysOutOverTwoAndAHalfSeconds) {
    winUpTo(2);
    ScreenLevels& map = openMap();
    win(3, 2);
    map.Update(3, 2);
    step();
    // Gives -1 for a part that is no longer on the tile, which is how the faded lock is
    // recognised.
    const auto alpha = [this](int number, const std::string& part) {
        const auto* found = tile(number).findByName(part);
        return found ? found->alpha() : -1;
    };
    // The won tile drops its frame and label at once and dims its stars; the next keeps its lock for 1.5 s, fades it
    // out over a second while its preview comes in, and starts to glow at once.
    EXPECT_FALSE(tile(3).findByName("frame")->visible());
    EXPECT_FALSE(tile(3).findByName("newmission")->visible());
    EXPECT_GT(tile(4).findByName("frame")->glow().alpha, 0);
    struct Moment {
        double seconds;
        double lock, preview;
        /// Negative where a star is on its way.
        std::array<double, 3> stars;
    };
    // Starts at the one frame already stepped. Moments count from the update, so reaching 0.45 s
    // takes only 0.45 - 1/60 more, and the moment at 0 advances by nothing.
    double elapsed = 1.0 / 60;
    for (const Moment& moment : {Moment{0, 1, 0, {0.3, 0.3, 0.3}},
                                 {0.45, 1, 0, {0.3, 0.3, 0.3}},
                                 {1.45, 1, 0, {-1, -1, 0.3}},
                                 {2.6, -1, 1, {1, 1, 0.3}}}) {
        advance(std::max(moment.seconds - elapsed, 0.0));
        elapsed = std::max(elapsed, moment.seconds);
        SCOPED_TRACE(moment.seconds);
        EXPECT_EQ(alpha(4, "lock"), moment.lock);
        EXPECT_NEAR(alpha(4, "preview"), moment.preview, 0.01);
        for (int star = 1; star <= 3; ++star)
            if (const double expected = moment.stars.at(star - 1); expected >= 0) {
                EXPECT_NEAR(alpha(3, "star" + std::to_string(star)), expected, 0.01) << star;
            }
    }
}

TEST_F(LevelMapTest, EachStarTakesTheMetalOfTheHardestDifficultyItWasWonOn) {
    using namespace media::GraphicTools;
    // Booked before the map opens, so the tile starts with three easy stars and the later wins
    // must recolour them. The hard win covers star 1, the normal one stars 1 and 2, which leaves
    // star 3 to the easy win.
    win(1, 3, data::DIFFICULTY_EASY);
    ScreenLevels& map = openMap();
    win(1, 2, data::DIFFICULTY_NORMAL);
    win(1, 1, data::DIFFICULTY_HARD);
    map.Update(1, 1);
    advance(2);
    for (const auto& [star, metal] :
         {std::pair{"star1", COLOR_GOLD}, {"star2", COLOR_SILVER}, {"star3", COLOR_BRONZE}}) {
        EXPECT_EQ(tile(1).findByName(star)->tint(), metal);
        EXPECT_EQ(tile(1).findByName(star)->alpha(), 1);
    }
}

TEST_F(LevelMapTest, TheLastWinOpensTheSurvivalLevelsWhoseTilesKeepTheRecord) {
    winUpTo(15);
    ScreenLevels& map = openMap();
    auto& survival = get<LevelTile>("addonpreview2");
    EXPECT_TRUE(survival.locked());
    win(16);
    map.Update(16, 3);
    advance(3);
    EXPECT_TRUE(shows("addonpreview2") && !survival.locked());

    // 3725.9 s is 3600 + 120 + 5.9, shown with the fraction dropped. The 5 s run after it is no
    // record and must leave the text alone.
    map.Update({.currentTime = 3725.9, .isRecord = true, .map = 2});
    map.Update({.currentTime = 5, .isRecord = false, .map = 2});
    EXPECT_EQ(survival.findByName<display::TextField>("record")->text(), "01:02:05");
    // A survival run leaves the story tile of the same number as it was.
    EXPECT_EQ(get<PanelLevel>("lvlpreview2").stars(), 3);
    EXPECT_FALSE(get<PanelLevel>("lvlpreview3").findByName("frame")->visible());
}

TEST_F(LevelMapTest, ADoubleClickOpensNothingTwice) {
    openMap();
    const std::size_t children = menu.numChildren();
    const auto doubleClick = [&](std::string_view name) {
        // The place is taken before the first click, because by the second one the object may be
        // covered or gone. That second click then hits whatever lies there.
        const Point place = get(name).stageBounds().center();
        click(place);
        click(place);
        settle();
    };
    for (const char* door : {"lvlpreview1", "btnUpgrades", "btnAchiev", "btnHelp"}) {
        doubleClick(door);
        // Two screens are the map and the one just opened; a door that opened twice would make
        // three.
        EXPECT_EQ(findAll<BasicScreen>().size(), 2) << door;
        doubleClick("btnBack");
        EXPECT_EQ(menu.numChildren(), children) << door;
    }
    go("btnHelp");
    doubleClick("Towers");
    // The towers lie one level below the encyclopedia, so a back press that counted twice would
    // fall through to the map.
    doubleClick("btnBack");
    EXPECT_EQ(findAll<BasicScreen>().size(), 2);
    EXPECT_TRUE(shows("encyclopedia"));
}

TEST_F(LevelMapTest, TheAchievementsPageIsRememberedOnlyForTheVisit) {
    save.getslotInfo(0).achievements.win(progress::AchievementGroup::Kill, 1);
    openMap();
    go("btnAchiev");
    EXPECT_EQ(get("pa11").alpha(), 1);
    EXPECT_LT(get("pa12").alpha(), 1);
    go("page5");
    go("btnBack");
    go("btnAchiev");
    EXPECT_TRUE(shows("pa183"));
    // The last group ends at its third achievement.
    EXPECT_EQ(find("pa184"), nullptr);

    // Choosing the slot again starts a new visit, which forgets this page, though the map's own
    // page is kept.
    state.useSlot(0);
    openMap();
    go("btnAchiev");
    EXPECT_TRUE(shows("pa11"));
}

TEST_F(LevelMapTest, TheWheelAndTheArrowKeysTurnThePagesOfTheScreenOnShow) {
    openMap();
    // Three notches together make one page turn, not three.
    for (int notch = 0; notch < 3; ++notch)
        zoom({400, 250}, 0.9);
    settle();
    EXPECT_EQ(state.getInfo().screens.at("gameselector"), 1);
    pressKey(platform::Key::Left);
    settle();
    EXPECT_TRUE(shows("lvlpreview1"));

    go("btnAchiev");
    pressKey(platform::Key::Right);
    settle();
    EXPECT_TRUE(shows("pa41"));
    go("btnBack");
    // The right arrow must have turned only the achievements; the map beneath stays on its first
    // page.
    EXPECT_EQ(page(), 0);
}

TEST_F(TouchMapTest, TheFirstSwipeTurnsOnePageWithoutOpeningTheTileUnderIt) {
    openMap();
    // Starts on a tile, so the release could be mistaken for a click on it.
    const Point start = tile(1).stageBounds().center();
    drag(start, start - Point{60, 0}, 2);
    settle();
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(shows("briefing"));
    EXPECT_EQ(state.getInfo().screens.at("gameselector"), 1);
}

TEST_F(TouchMapTest, ASwipePastTheEndSpringsBackAndLeavesNoMomentumForTheNextTap) {
    openMap();
    // There is no page to the left of the first, so the pull of 300 has to be undone entirely.
    drag({200, 200}, {500, 200});
    settle();
    EXPECT_EQ(get("lvlpreview1").stageBounds().x, 53);
    go("lvlpreview1");
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(shows("briefing"));
}

TEST_F(TouchMapTest, AFingerThatLeavesThePanelEndsTheDragThere) {
    // The panel spans x 25 to 775 and y 60 to 435 of the stage; a page is 750 wide and tile 1 rests at x 53.
    const struct {
        std::string_view way;
        Point from, out, sweptTo;
    } cases[] = {
        {"below, with the drag begun", {160, 330}, {100, 490}, {700, 490}},
        {"below, before the drag began", {400, 330}, {400, 490}, {10, 490}},
        {"beside", {120, 200}, {5, 200}, {5, 490}},
    };
    for (const auto& [way, from, out, sweptTo] : cases) {
        // The previous case may have ended on another page, and the slot would remember it.
        state.setScreenState("gameselector", 0);
        openMap();
        press(from);
        for (int frame = 1; frame <= 10; ++frame)
            moveTo(from + (out - from) * (frame / 10.0));
        settle();
        // Read rather than assumed, because the part of the drag inside the panel may already have
        // turned the page. In the first case the finger crosses y 435 on the seventh frame, having
        // moved 36 to the left by the sixth.
        const int left = page();
        // Tile 1 rests at 53 on page 0 and at 53 - 750 = -697 on page 1; anything between means
        // the pages hang halfway.
        EXPECT_EQ(tile(1).stageBounds().x, 53 - 750 * left) << way << ": at rest while the finger is away";

        // The finger is still down here, so a drag that had not ended would pull the pages along.
        for (int frame = 1; frame <= 10; ++frame)
            moveTo(out + (sweptTo - out) * (frame / 10.0));
        EXPECT_EQ(tile(1).stageBounds().x, 53 - 750 * left) << way << ": no longer following the finger";
        release(sweptTo);
        settle();
        EXPECT_EQ(page(), left) << way << ": the release outside turns nothing";
        EXPECT_FALSE(shows("briefing")) << way;
    }
}

} // namespace
} // namespace screens
