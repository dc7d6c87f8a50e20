/*
 * Checks how presses, drags, flings and zooms move the map, and when they must leave it alone. The
 * tests compare the place of a location's label on the stage before and after a gesture, since the
 * label travels with the map. Most zoom in first, because at rest the map does not scroll.
 */
#include "game/notices/NewEnemyTip.h"
#include "play/battle/BattleFixture.h"

namespace play {
namespace {

using display::Point;

constexpr Point GROUND = BattleFixture::OPEN_GROUND;

TEST_P(EitherControls, TheMapScrollsOnlyWhenZoomedAndLabelsKeepTheirSize) {
    const Point atRest = battle.centreOf("location1");
    const double markerWidth = battle.get("marker1").stageBounds().width;
    battle.drag(GROUND, GROUND + Point{60, 0});
    EXPECT_EQ(battle.centreOf("location1"), atRest);

    battle.zoomTo(2);
    EXPECT_NEAR(battle.get("marker1").stageBounds().width, markerWidth, 1e-6);
    const Point zoomed = battle.centreOf("location1");
    battle.drag(GROUND, GROUND + Point{60, 0});
    battle.advance(1);
    // The map follows the pointer one to one; the 2 points allow for a slight glide after release.
    EXPECT_NEAR(battle.centreOf("location1").x - zoomed.x, 60, 2);
}

TEST_P(EitherControls, ADragIsNoTapButTheNextPressIs) {
    battle.zoomTo(2);
    const Point label = battle.centreOf("location1");
    battle.drag(label, label + Point{-40, 0});
    EXPECT_EQ(battle.find("locationMenu"), nullptr);

    battle.click("buttonBomb");
    battle.drag(GROUND, GROUND + Point{40, 0});
    // The drag must neither call the strike nor drop it: the click that follows still finds it
    // picked and uses it once.
    EXPECT_EQ(battle.statistics().airStrikes, 0);
    battle.click(GROUND);
    EXPECT_EQ(battle.statistics().airStrikes, 1);
}

TEST_P(EitherControls, PanelsTipsAndAnOpenMenuHoldTheMapStill) {
    battle.get<game::TipBox>("tipbox").show("TerroristRebel");
    battle.zoomTo(2);
    const Point before = battle.centreOf("location1");
    // Each drag starts on a panel and ends on open ground, so a press let through to the map would
    // shift the label.
    for (const char* panel : {"moneyPanel", "wavePanel", "panelHelpers", "btnspeed", "tipTerroristRebel"})
        battle.drag(battle.get(panel).stageBounds().center(), GROUND);
    battle.openMenu(1);
    // A zoom would move the label too, so the one comparison at the end covers both gestures.
    battle.zoom(GROUND, 0.8);
    battle.drag(GROUND + Point{-200, 0}, GROUND + Point{-100, -40});

    EXPECT_EQ(battle.centreOf("location1"), before);
}

TEST(MapInput, AFlingGlidesOnAndComesToRest) {
    BattleFixture battle(Controls::Touch);
    battle.begin();
    battle.zoomTo(2);

    // All of the moves arrive within one frame.
    battle.press(GROUND);
    for (int move = 1; move <= 6; ++move) {
        // The stage's handler takes window pixels, while the tests reckon in stage points. Calling
        // it directly avoids running a frame between moves.
        const Point pixel = battle.stage().toPixels(GROUND - Point{2, 2} * move);
        battle.stage().handle(platform::PointerInput{platform::PointerAction::Move, pixel.x, pixel.y, true});
    }
    const Point letGo = battle.centreOf("location1");
    battle.release(GROUND - Point{12, 12});
    battle.advance(2);
    const Point atRest = battle.centreOf("location1");
    battle.advance(1);

    // After release the map must glide on by more than 10 points but less than 100, and then stand
    // exactly still.
    EXPECT_LT(atRest.x, letGo.x - 10);
    EXPECT_GT(atRest.x, letGo.x - 100);
    EXPECT_EQ(battle.centreOf("location1"), atRest);
}

TEST(MapInput, ADragOrAGlideOfTheMapEndsTheHintOfALabel) {
    BattleFixture battle;
    battle.begin();
    // The hint is named after the item that stands there, so the location needs one.
    battle.order(1, 100);
    battle.zoomTo(2);

    // The label moves along under a drag that begins on it, so the pointer never leaves it.
    const Point label = battle.centreOf("location1");
    battle.moveTo(label);
    battle.advance(0.5);
    ASSERT_TRUE(battle.shows("minitooltip100"));
    battle.drag(label, label + Point{40, 0});
    EXPECT_EQ(battle.find("minitooltip100"), nullptr) << "after a drag";

    // A fling, and the pointer comes onto the label while the map glides on: the hint that the roll-over brings goes
    // with the glide's step on that same frame, not only once the label has slid from under the pointer.
    battle.press(GROUND);
    for (int move = 1; move <= 6; ++move) {
        const Point pixel = battle.stage().toPixels(GROUND - Point{2, 2} * move);
        battle.stage().handle(platform::PointerInput{platform::PointerAction::Move, pixel.x, pixel.y, true});
    }
    battle.release(GROUND - Point{12, 12});
    battle.moveTo(battle.centreOf("location1"));
    EXPECT_EQ(battle.find("minitooltip100"), nullptr) << "during a glide";
}

TEST(MapInput, AZoomBeyondItsSoftLimitEasesBackOnceTheHandIsOff) {
    BattleFixture battle;
    battle.begin();
    const view::Camera& camera = battle.game().view().camera();
    // A factor of 10 runs into the hard limit of 3. The press then holds the zoom there, and
    // letting go eases it back to the soft limit of 2.
    battle.zoom(GROUND, 10);
    battle.press(GROUND);
    battle.advance(1);
    EXPECT_EQ(camera.currentZoom(), 3);

    battle.release(GROUND);
    battle.advance(2);
    EXPECT_NEAR(camera.currentZoom(), 2, 0.01);
}

} // namespace
} // namespace play
