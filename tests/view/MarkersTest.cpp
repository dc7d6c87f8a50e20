/*
 * Checks the ground marks that announce strikes and the circles that show a location's range. Each
 * test calls the marker object directly and then reads back what the background layer shows,
 * through two fixture helpers. Marks are compared in world coordinates, while a circle is measured
 * at its size on screen.
 */
#include "view/Battlefield.h"

#include <gmock/gmock.h>

namespace view {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Markers : public testing::Test {
protected:
    [[nodiscard]] std::vector<world::Point3D> zones() const {
        std::vector<world::Point3D> points;
        for (const StrikeZone* zone : field.shown<StrikeZone>(Layer::BackgroundDynamic))
            points.push_back(Projection::toGround(zone->position()));
        return points;
    }
    [[nodiscard]] std::vector<Circle3D*> circles() const { return field.shown<Circle3D>(Layer::BackgroundDynamic); }

    Battlefield field;
    GroundMarkers& markers = field.view->markers();
};

TEST_F(Markers, AStrikeStaysMarkedThroughAPause) {
    markers.showBombAttackPoint({3, 4, 9});
    // These steps use up none of the mark's time: it is still there after 0.65 s of play and gone
    // by 0.75 s.
    field.step(120);
    field.playSeconds(0.65);
    ASSERT_THAT(zones(), SizeIs(1));
    // The height of 9 is dropped, so the mark lies on the ground.
    EXPECT_NEAR(zones()[0].distanceCubicTo({3, 4, 0}), 0, 1e-9);
    field.playSeconds(0.1);
    EXPECT_THAT(zones(), IsEmpty());
}

TEST_F(Markers, AnAirStrikeIsMarkedInTwoRowsAlongItsHeading) {
    markers.showHelicopterAttackPoint(world::Position3D({10, 0, 0}, {0, 1, 0}));
    ASSERT_THAT(zones(), SizeIs(10));
    // With the heading along +y, the rows lie 3 to either side of x = 10 and run from y = -6 to y
    // = 6.
    EXPECT_NEAR(zones().front().distanceCubicTo({13, -6, 0}), 0, 1e-9);
    EXPECT_NEAR(zones().back().distanceCubicTo({7, 6, 0}), 0, 1e-9);
}

TEST_F(Markers, SalvosRepeatTheirPatternAndALargerOneExtendsIt) {
    const world::Point3D centre{20, 5, 0};
    markers.showClusterBombAttackPoint({}, 15, 3);
    // This salvo is centred on the origin, so its positions serve as plain offsets from a centre
    // below.
    const auto first = zones();
    markers.showClusterBombAttackPoint(centre, 15, 25);
    const auto second = zones();
    // A count of 25 and not 28 shows that the new salvo replaces the one before.
    ASSERT_THAT(second, SizeIs(25));
    for (std::size_t index = 0; index < first.size(); ++index)
        EXPECT_NEAR(second[index].distanceCubicTo(centre + first[index]), 0, 1e-9);
    for (const world::Point3D& point : second)
        EXPECT_THAT(point.distanceCubicTo(centre), testing::AllOf(testing::Gt(0), testing::Le(15)));
}

TEST_F(Markers, ARangeCircleSpansItsRangeAndOnlyThePreviewGivesWayToAStrike) {
    const world::Location& location = field.world.addLocation({}, 1);
    markers.showLocationRangeCurrent(location, 10);
    markers.showLocationRange(location, 15);
    markers.showLocationRange(location, 20);
    field.advance(0.2);
    ASSERT_THAT(circles(), SizeIs(2));
    const auto& rim = static_cast<display::Image&>(circles()[1]->childAt(0));
    // The diameter is 40, twice the range of 20, so the earlier call with 15 has left no circle
    // behind.
    EXPECT_NEAR(rim.texture().width() * rim.scaleX() * circles()[1]->scaleX(), 40 * Projection::scale(), 1e-6);

    markers.showBombAttackPoint({});
    EXPECT_THAT(circles(), SizeIs(1));
    markers.hideCurrentRange();
    EXPECT_THAT(circles(), IsEmpty());
}

} // namespace
} // namespace view
