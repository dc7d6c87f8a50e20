/*
 * Tests the ground of a battle: how roads are pieced together from cells, and how a map's
 * pictures, cracks and warning zones behave once the view has set it up. The road test needs no
 * display, while the others start from the description of the first level and change it before the
 * set-up.
 */
#include "levels/Level.h"
#include "levels/LevelManager.h"
#include "view/Battlefield.h"
#include "view/map/RoadsGrid.h"
#include "view/map/Tile.h"

#include <gmock/gmock.h>

namespace view {
namespace {

TEST(RoadsGrid, ChoosesEachPieceByItsNeighbours) {
    // A cell's place is 5 + 10 * column and 20 * row, so {1, 2} lies at 15,40. A repeated cell
    // gives one piece. A turn or crossing stands for all its cells and is placed at the one with
    // the lowest column and, within that, the lowest row.
    const std::pair<std::vector<levels::RoadCell>, std::string> cases[] = {
        {{{0, 0}, {0, 0}}, "r-h 5,0;"},
        {{{0, 2}, {0, 0}, {0, 1}}, "r-v 5,0;r-v 5,20;r-v 5,40;"},
        {{{-1, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 2}}, "r-h -5,0;r-turn-b-l 5,0;r-v 15,40;"},
        {{{0, 0}, {1, -1}, {1, 0}, {1, 1}, {2, 0}}, "r-cross 5,0;"},
        {{{0, 0}, {1, 0}, {2, 0}, {1, 1}}, "r-cross-t-b 5,0;"},
        {{{0, 0}, {1, -1}, {1, 0}, {1, 1}}, "r-cross-t-l 5,0;"},
        {{{0, 0}, {0, 1}, {0, 2}, {1, 1}}, "r-cross-t-r 5,0;"},
        {{{0, 0}, {1, 0}, {2, 0}, {1, -1}}, "r-cross-t-t 5,0;"},
        {{{0, 0}, {0, 1}, {1, 0}}, "r-turn-b-r 5,0;"},
        {{{0, 0}, {1, 0}, {1, -1}}, "r-turn-t-l 5,0;"},
        {{{0, 0}, {0, 1}, {1, 1}}, "r-turn-t-r 5,0;"},
    };
    for (const auto& [cells, expected] : cases) {
        std::string pieces;
        for (const auto& piece :
             generateImagesMap({.offsetX = 5, .stepX = 10, .stepY = 20, .name = "r", .elements = cells}))
            pieces += fmt::format("{} {},{};", piece.name, piece.x, piece.y);
        EXPECT_EQ(pieces, expected);
    }
}

class FirstMap : public testing::Test {
protected:
    Battlefield field;
    // Copied out, since the manager and the level are gone after this line; a test may change it
    // freely.
    levels::LevelDescription level =
        levels::LevelManager(field.assets, field.resources.tables()).getLevel(0)->description();
};

TEST_F(FirstMap, APictureThatTheSettingLacksFailsTheSetUp) {
    level.map.buildings.push_back({"castle", 0, 0});
    EXPECT_THAT([&] { field.view->setupView(level); },
                testing::ThrowsMessage<base::Error>(testing::HasSubstr("castle")));
}

TEST_F(FirstMap, CracksArePaintedOntoTheCachedGroundAndSurviveItsRedrawing) {
    // A zone that changes with time would make the screenshots differ for another reason than the
    // crack.
    level.warningZones.clear();
    field.view->setupView(level);
    const platform::Bitmap whole = field.screenshot();
    auto& ground = *field.shown<display::QuadBatch>(Layer::Background).at(0);
    display::Image crack(media::gameTexture("crack"));
    crack.setPosition(400, 280);
    stamp(ground, crack);

    const platform::Bitmap cracked = field.screenshot();
    EXPECT_FALSE(cracked == whole);
    // The crack shows although no layer was drawn anew, so it went straight into the cached
    // picture.
    EXPECT_EQ(field.stage().renderStats().layersRedrawn, 0);
    EXPECT_TRUE(field.screenshot() == cracked);
    EXPECT_LE(field.stage().renderStats().drawCalls, 3);

    // From map to stage: the middle of the map, 444,300, is shown at 400,250, the middle of a
    // stage of 800 by 500.
    const display::Point middle = crack.bounds().center() - display::Point{44, 50};
    const display::Color painted{field.colorAt(middle)};
    field.view->camera().zoom(3);
    // Taken just to have the ground drawn at the new zoom. Zooming back out then brings the same
    // point under `middle` again.
    static_cast<void>(field.screenshot());
    field.view->camera().zoom(0.1);
    EXPECT_NEAR(display::Color{field.colorAt(middle)}.red(), painted.red(), 0.02);
}

TEST_F(FirstMap, AWarningZoneFadesAwayAfterEightSecondsOfBattle) {
    field.view->setupView(level);
    // Frames of the display without the world: they must not use up the zone's eight seconds.
    field.step(600);
    field.playSeconds(7.9);
    ASSERT_THAT(field.shown<BasePoint>(Layer::BackgroundDynamic), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(field.shown<BasePoint>(Layer::BackgroundDynamic)[0]->alpha(), 1);
    field.playSeconds(2.7);
    // At 10.6 seconds the zone must have left the layer, not just turned transparent.
    EXPECT_EQ(field.view->layers()[Layer::BackgroundDynamic].numChildren(), 0U);
}

} // namespace
} // namespace view
