/*
 * Pins the projection between world and map, and the camera that shows a part of that map. The
 * camera works on two containers, one for the battlefield and one for its widgets, by setting
 * their pivot, position and scale, so the tests read the result from those.
 */
#include "view/Camera.h"

#include "view/Projection.h"
#include "view/Sounds.h"

#include <gtest/gtest.h>

namespace view {
namespace {

using display::Point;

TEST(Projection, PutsTheOriginInTheMiddleOfTheMapAndFindsTheGroundAgain) {
    const Point origin = Projection::toMap({});
    EXPECT_NEAR(origin.x, 444.489, 1e-3);
    EXPECT_NEAR(origin.y, 300.001, 1e-3);
    // Map y grows downward, so a point 10 up is drawn 44.61 pixels higher, with a smaller y.
    EXPECT_NEAR(origin.y - Projection::toMap({0, 0, 10}).y, 44.61, 1e-2);
    EXPECT_NEAR(Projection::depthOf({}), 4.501, 1e-3);

    const world::Point3D ground{31, -17, 0};
    EXPECT_NEAR(Projection::toGround(Projection::toMap(ground)).distanceCubicTo(ground), 0, 1e-9);
    EXPECT_NEAR(calcPan(Projection::toGround({600, 10})), 0.5, 1e-9);
}

TEST(Projection, VisibilityIsThatOfWholeMapPixels) {
    // Coordinates are cut toward zero before the comparison: 889.9 counts as 889 and -0.5 as 0,
    // while 890 and -1 are outside.
    for (const Point inside : {Point{889, 600}, {889.9, 10}, {-0.5, 10}})
        EXPECT_TRUE(Projection::isVisiblePoint(inside)) << inside.x;
    for (const Point outside : {Point{890, 10}, {-1, 10}, {10, 601}})
        EXPECT_FALSE(Projection::isVisiblePoint(outside)) << outside.x;
}

class WideCamera : public testing::Test {
protected:
    display::Container battlefield;
    display::Container widgets;
    Camera camera{battlefield, widgets, {888, 500}, false};
};

TEST_F(WideCamera, StandsStillUntilItIsZoomedIn) {
    camera.drag({50, 50});
    EXPECT_EQ(battlefield.pivot(), Point(444, 300));
    EXPECT_EQ(battlefield.position(), Point(444, 250));

    camera.zoom(2);
    camera.drag({0, 100});
    EXPECT_NEAR(camera.position().y, 6.4285, 1e-4);
    // The drag is far longer than the room there is, so the expected position is the limit at zoom
    // 2.
    camera.drag({-5000, 5000});
    EXPECT_NEAR(camera.position().x, 28.5427, 1e-4);
    EXPECT_NEAR(camera.position().y, 19.6195, 1e-4);
    EXPECT_EQ(widgets.transform(), battlefield.transform());

    camera.zoom(10);
    EXPECT_EQ(camera.currentZoom(), 3);
    // The zoom is held between 1 and 3, and back at 1 the camera returns to the middle from the
    // corner where it was dragged.
    camera.zoom(0.1);
    EXPECT_EQ(camera.currentZoom(), 1);
    EXPECT_EQ(battlefield.pivot(), Point(444, 300));
}

TEST_F(WideCamera, AShakeSparesTheWidgetsAndNeverUncoversTheEdgeOfTheMap) {
    camera.setShake({-1, -1});
    camera.iteration(0.01);
    // At zoom 1 the width leaves no room, so the sideways part of the shake is dropped; the height
    // has some, and y moves by 1.
    EXPECT_EQ(battlefield.pivot(), Point(444, 299));
    EXPECT_EQ(widgets.pivot(), Point(444, 300));
}

TEST_F(WideCamera, ASmallScreenOpensOnTheNorthWest) {
    const Camera small(battlefield, widgets, {888, 500}, true);
    EXPECT_EQ(small.currentZoom(), 1.3);
    EXPECT_NEAR(small.position().x, -13.1736, 1e-4);
    EXPECT_NEAR(small.position().y, 9.0552, 1e-4);
}

} // namespace
} // namespace view
