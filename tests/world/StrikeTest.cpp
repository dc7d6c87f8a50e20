/*
 * Flies strike units through a stepped world and checks where they start, how long they stay, when
 * they launch and where their shots end. The fixture gathers impact points and launch times from
 * two world signals. Its fly method adds a unit, waits until it has left and then until no
 * projectile is in the air, so impacts are complete once it returns.
 */
#include "Field.h"
#include "world/strikes/MLRS.h"
#include "world/strikes/StrikeUnits.h"

namespace world {
namespace {

using testing::Each;
using testing::SizeIs;

class StrikeTest : public testing::Test, public Field {
protected:
    StrikeTest() : Field({.skills = {{"QUEUE", 5}, {"RELOAD", 4}}}) {
        connections +=
            world.projectileRemove.connect([this](const Projectile& shot) { impacts.push_back(shot.position()); });
    }

    /// The seconds that the unit stays.
    double fly(const std::shared_ptr<Unit>& unit) {
        world.addUnit(unit);
        const double seconds = runUntil([&] { return !unit->isInWorld(); });
        // Shots can outlive the unit that launched them. Without this second wait the last impacts
        // would be missing, and the time returned is taken before it so that it covers the unit
        // alone.
        runUntil([&] { return world.getProjectiles().empty(); });
        return seconds;
    }

    std::vector<Point3D> impacts;
    const std::vector<double>& launches = timesOf(world.projectileCreate);
};

TEST_F(StrikeTest, TheAircraftRakesTheRoadAlongItsHeading) {
    Position3D target({10, 20, 0});
    target.setAlphaTau(base::PI / 2);
    const auto aircraft = std::make_shared<UnitUsaSu25>(world, target, false);
    // The heading points along +y, so the run begins 185 short of the target: 20 - 185 = -165.
    EXPECT_THAT(aircraft->position(), isAt(10, -165, 110));
    EXPECT_NEAR(aircraft->path()->length(), 403.6, 0.1);
    EXPECT_THAT(fly(aircraft), about(4.04));
    EXPECT_NEAR(std::abs(aircraft->position().x - 10), 160, 1e-6);
    EXPECT_THAT(launches, Each(testing::Lt(3.5 + STEP)));
    EXPECT_THAT(impacts, SizeIs(testing::Gt(10)));
    for (const Point3D& impact : impacts) {
        // Impacts lie in two tracks, 3 to either side of the line x = 10.
        EXPECT_NEAR(std::abs(impact.x - 10), 3, 1.5);
        EXPECT_NEAR(impact.y, 20, 9 + 1.5);
    }
    EXPECT_THAT(UnitUsaSu25(world, target, true).getWeapons(), SizeIs(4));
}

TEST_F(StrikeTest, AnAircraftThatIsShotDownFallsAndHoldsItsFire) {
    const auto aircraft = std::make_shared<UnitUsaSu25>(world, Position3D(), false);
    world.registerTrigger(TriggerTime{2, [&] { aircraft->setHealth(0); }});
    EXPECT_THAT(fly(aircraft), about(6));
    EXPECT_LT(aircraft->position().z, 1);
    // A shot may still leave in the step in which the trigger at 2 s takes effect.
    EXPECT_THAT(launches, Each(testing::Lt(2 + STEP)));
}

TEST_F(StrikeTest, TheMissileRunComesFromTheSideThatTheTargetsHalfDecides) {
    const auto north = std::make_shared<UnitUsaSu25R>(world, Point3D{0, 5, 0}, Point3D{});
    EXPECT_LT(north->position().x, -180);
    // This unit does not join the world; its constructor alone settles the side from which it
    // comes.
    EXPECT_GT(UnitUsaSu25R(world, {0, 0, 0}, {}).position().x, 180);
    EXPECT_THAT(fly(north), about(4));
    EXPECT_THAT(impacts, testing::ElementsAre(isAt(0, 5)));
}

TEST_F(StrikeTest, TheGunShellsItsPointUntilItLeaves) {
    EXPECT_THAT(fly(std::make_shared<UnitUsaM101>(world, Point3D{5, 5, 0})), about(8));
    EXPECT_THAT(impacts, testing::AllOf(SizeIs(testing::Gt(1)), Each(isAt(5, 5, 0, 4))));
}

TEST_F(StrikeTest, TheSalvoRipplesAndPrefersTheRoad) {
    auto wide = std::make_shared<Path>(Path({-100, 0, 0}).addSegment(Line{{100, 0, 0}}));
    wide->left = 5;
    world.addBasePath(wide);
    EXPECT_THAT(fly(std::make_shared<UnitBM21>(world, Point3D{})), about(20));
    EXPECT_THAT(impacts, testing::AllOf(SizeIs(39), Each(isAt(0, 0, 0, MLRS::RADIUS))));
    EXPECT_THAT(impacts, Each(testing::Field(&Point3D::y, testing::DoubleNear(0, 7))));
    // 39 shots have 38 gaps between them, and 9.5 / 38 makes 0.25 s a gap.
    EXPECT_THAT(launches.back() - launches.front(), about(9.5));
    // The plain capacity gives 26 points; the salvo above, flown with the fixture's skills, has
    // half as many again.
    EXPECT_THAT(MLRS::getTargetPoints({}, MLRS::CAPACITY, {}, world.random()), SizeIs(26));
}

} // namespace
} // namespace world
