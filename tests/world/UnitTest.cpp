/*
 * Drives units through a stepped world and checks damage, healing, death, traffic, passengers and
 * repair. A unit is put down at a point or sent along a path, optionally some distance from its
 * start, and then time is advanced by run or runUntil. The value of runUntil counts from its own
 * call, while timesOf lists the world's time at each signal. The two fixtures have a bus, or a
 * mechanic and a patient, on the road before a test begins.
 */
#include "Field.h"

namespace world {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(Unit, DifficultyScalesEverybodyButThePlayersSide) {
    for (const auto& [difficulty, health] : {std::pair{1, 42}, {2, 65}, {3, 78}}) {
        Field field({.difficulty = difficulty});
        EXPECT_EQ(field.put("Walker")->health(), health);
        // A defender keeps the plain 65 at all three difficulties.
        EXPECT_EQ(field.put("Walker", {}, Side::Defender)->health(), 65);
    }
}

TEST(Unit, OnlyAnAttackerCostsLivesAtTheEndOfItsRoad) {
    Field field;
    const PathPtr road = straightRoad({}, {4, 0, 0});
    field.send("Walker", road);
    field.send("Villager", road);
    const auto stranger = field.send("Stranger", road);
    const auto& removals = field.timesOf(field.world.unitRemove);
    field.run(5);
    EXPECT_EQ(field.world.guard(), 19);
    // The walker and the villager both leave after 4 units at speed 2, but a single life is lost.
    // The stranger is not removed and stays at the end of the road.
    EXPECT_THAT(removals, ElementsAre(about(2), about(2)));
    EXPECT_THAT(stranger->position(), isAt(4, 0));
}

TEST(Unit, ArmourAndMarksShapeTheDamage) {
    // The loss follows the square of piercing over armour. A piercing of 0.008 carries all 80
    // points through the plate; half of that leaves 80 * 0.5 * 0.5 = 20, and a vulnerability of
    // 1.5 raises this to 30. The dummy has no armour and loses all 80 even when the piercing is 0.
    const struct {
        const char* code;
        double piercing;
        double vulnerability;
        double loss;
    } cases[] = {{"Plated", 0.004, 1, 20},
                 {"Plated", 0.008, 1, 80},
                 {"Plated", 0.004, 1.5, 30},
                 {"Plated", 0, 1, 0},
                 {"Dummy", 0, 1, 80}};
    for (const auto& [code, piercing, vulnerability, loss] : cases) {
        Field field;
        const auto unit = field.put(code);
        unit->mark(1, 5, vulnerability);
        unit->hit(80, piercing);
        EXPECT_DOUBLE_EQ(unit->health(), 100 - loss);
    }
}

TEST(Unit, ReportsHealthByLevelsAndHealsAfterAPause) {
    Field field;
    const auto guard = field.put("Guard");
    const auto enemy = field.put("Car", {90, 0, 0});
    const auto& changes = field.timesOf(guard->healthChanged);
    field.run(12.7);
    for (const double health : {94.0, 91.0, 50.0})
        guard->setHealth(health);
    enemy->setHealth(50);
    // Three new values make two signals, because a change within one level is not reported.
    EXPECT_THAT(changes, SizeIs(2));
    field.runUntil([&] { return guard->health() > 50; });
    // Healing begins 16.95 - 12.7 = 4.25 s after the damage.
    EXPECT_THAT(field.world.elapsed(), about(16.95));
    field.run(2);
    // About 20 points in 2 s, so 10 a second. The enemy's car gets none of this in the same time.
    EXPECT_NEAR(guard->health(), 70.2, 0.2);
    EXPECT_EQ(enemy->health(), 50);
}

TEST(Unit, AWreckSlidesToAHaltAndASoldierDropsOnTheSpot) {
    Field field;
    const auto car = field.send("Car", field.road);
    const auto soldier = field.send("Walker", field.road, 50);
    car->setHealth(0);
    soldier->setHealth(0);
    EXPECT_NEAR(car->path()->length(), 3.3, 1e-9);
    // The wait starts with the two deaths. The soldier's wait below starts when the car has gone,
    // so his body lies for 3 + 2 = 5 s in all.
    EXPECT_THAT(field.runUntil([&] { return !car->isInWorld(); }), about(3));
    EXPECT_THAT(car->position(), isAt(3, 0, 0, 0.1));
    EXPECT_THAT(field.runUntil([&] { return !soldier->isInWorld(); }), about(2));
    EXPECT_THAT(soldier->position(), isAt(50, 0));
}

TEST(Unit, AHelicopterSpinsDownAndOneOnTheGroundStaysThere) {
    Field field;
    const auto high = field.send("Chopper", straightRoad({0, 0, 29.4}, {100, 0, 29.4}));
    const auto low = field.send("Chopper", field.road, 7);
    high->setHealth(0);
    low->setHealth(0);
    field.run(2.1);
    EXPECT_THAT(high->position(), isAt(10, 0, 0, 0.4));
    EXPECT_NEAR(high->spinZ(), -5, 0.1);
    EXPECT_THAT(low->position(), isAt(7, 0));
    // A value of 1 means that the fall is over; this one had no height to lose.
    EXPECT_EQ(low->relativeInertialElapsedTime(), 1);
    field.run(2);
    EXPECT_FALSE(high->isInWorld() || low->isInWorld());
}

TEST(Unit, AFastVehicleStaysBehindASlowOneUntilThatIsWrecked) {
    Field field;
    const auto cart = field.send("Cart", field.road, 20);
    const auto car = field.send("Car", field.road);
    field.run(20);
    EXPECT_NEAR(cart->position().x - car->position().x, 4, 1.5);
    EXPECT_EQ(car->spacing()->collisionUnit(), cart);
    cart->setHealth(0);
    // The wreck of the cart is still in the world at this moment, yet it no longer holds up the
    // car.
    field.run(0.6);
    EXPECT_EQ(car->currentSpeed(), 6);
}

TEST(Unit, VehiclesThatMeetHeadOnGetPastEachOther) {
    Field field;
    field.send("Car", straightRoad({0, 0, 0}, {40, 0, 0}));
    field.send("Car", straightRoad({40, 0, 0}, {0, 0, 0}));
    // That this wait ends is the test: two cars blocking each other would stay on the road and in
    // the world.
    field.runUntil([&] { return field.world.getUnits().empty(); });
}

TEST(Unit, StandsAndTurnsToShootAndIsLedAccordingly) {
    Field field;
    const auto gunman = field.send("Gunman", field.road);
    const auto guard = field.put("Guard", {0, 10, 0});
    gunman->getWeapons().front()->setTarget(guard);
    field.run(0.25);
    // The gunman halts while he has a target and turns from the road, which runs along x, towards
    // the guard on the y axis. Once he is done he walks on at 2, and the predicted position
    // follows his speed.
    EXPECT_EQ(gunman->currentSpeed(), 0);
    EXPECT_NEAR(gunman->position().getAlpha(), base::PI / 2, 0.01);
    field.run(2.7);
    EXPECT_EQ(guard->health(), 70);
    EXPECT_EQ(gunman->currentSpeed(), 2);
    EXPECT_NEAR(gunman->getFuturePosition(1).x, gunman->position().x + 2, 1e-9);
}

TEST(SpeedSchedule, MovesOnByOneStepAtATime) {
    SpeedSchedule schedule(1);
    // The first number is the moment at which a stretch ends, the second the speed during it. The
    // speed given to the constructor, here 1, applies after the last stretch. Twelve seconds
    // therefore make 10 + 20 + 2 = 32.
    schedule.addSpeed(5, 2).addSpeed(10, 4);
    Field field;
    const auto walker = field.send("Walker", field.road);
    walker->setSpeedSchedule(schedule);
    field.run(12);
    EXPECT_NEAR(walker->position().x, 5 * 2 + 5 * 4 + 2 * 1, 0.1);
    // A call passes at most one stretch, so asking twice for the same moment gives 4 and then 1.
    // The walker's twelve seconds have not moved this schedule on, so he works on his own copy.
    EXPECT_EQ(schedule.getSpeed(12), 4);
    EXPECT_EQ(schedule.getSpeed(12), 1);
}

class CarrierTest : public testing::Test, public Field {
protected:
    CarrierTest() { bus->setSpawnPaths(std::make_shared<PathList>(PathList{straightRoad({0, 2, 0}, {900, 2, 0})})); }

    std::shared_ptr<Unit> bus = send("Bus", road);
    // Bound after the bus has joined the world, so the list begins with the first passenger.
    const std::vector<double>& drops = timesOf(world.unitAdd);
};

TEST_F(CarrierTest, StopsToDropPassengersWhoseWorthLeavesWithThem) {
    EXPECT_EQ(bus->bonus(), 25);
    runUntil([&] { return !drops.empty(); });
    EXPECT_THAT(world.getUnits().back()->position(), isAt(6, 2));
    // The passenger has taken his share of 5 with him.
    EXPECT_EQ(bus->bonus(), 20);
    run(30);
    // Passengers come in pairs, 1 s apart within a pair and 12 s from one pair to the next.
    EXPECT_THAT(drops, ElementsAre(about(11), about(12), about(23), about(24)));
    EXPECT_EQ(bus->restSpawnUnits(), 0);
    EXPECT_EQ(bus->currentSpeed(), 1);
}

TEST_F(CarrierTest, UnloadsEverybodyWhenBadlyHurt) {
    run(2);
    bus->setHealth(40);
    run(10);
    // The first leaves 1 s after the damage at 2 s instead of at 11 s, and the rest follow without
    // the long break.
    EXPECT_THAT(drops, ElementsAre(about(3), about(4), about(5), about(6)));
}

class RepairTest : public testing::Test, public Field {
protected:
    // Returns at the first repair signal, when both units must already be standing still.
    void startRepair(double health) {
        patient->setHealth(health);
        runUntil([&] { return !repairs.empty(); });
        EXPECT_EQ(mechanic->currentSpeed(), 0);
        EXPECT_EQ(patient->currentSpeed(), 0);
    }

    std::shared_ptr<Unit> mechanic = send("Mechanic", road);
    std::shared_ptr<Unit> patient = send("Car", road, 10);
    const std::vector<double>& repairs = timesOf(world.repair);
};

TEST_F(RepairTest, StopsBothSpendsItsPoolAndRefills) {
    startRepair(100);
    run(1.2);
    EXPECT_NEAR(patient->health(), 200, 1e-6);
    EXPECT_EQ(mechanic->currentSpeed(), 6);
    EXPECT_EQ(patient->currentSpeed(), 6);
    run(21);
    // The first repair gave 100 points. The next one begins about 21.7 s later, when the pool has
    // filled up again.
    EXPECT_THAT(repairs, ElementsAre(about(0.5), testing::DoubleNear(22.2, 0.3)));
}

TEST_F(RepairTest, HeavyArmourComesBeforeHeavyDamage) {
    const auto fortress = put("Fortress", {5, 5, 0});
    fortress->setHealth(89);
    patient->setHealth(10);
    run(1);
    // The fortress lacks 11 points and the car far more, yet the car gets nothing during this
    // second.
    EXPECT_EQ(fortress->health(), 100);
    EXPECT_EQ(patient->health(), 10);
}

TEST(Repair, OfEquallyUrgentCasesTakesTheOneFoundLater) {
    // A walker of 65 points and a dummy of 100 both lack 40, which makes them equal although their
    // shares differ. Both patients are the same distance from the road, and each pair is tried in
    // both orders, so the order of arrival alone can decide.
    const struct {
        const char* first;
        double firstHealth;
        const char* second;
        double secondHealth;
    } cases[] = {{"Walker", 25, "Dummy", 60},
                 {"Dummy", 60, "Walker", 25},
                 // Light armour adds less than a whole point, which does not count.
                 {"Plated", 60, "Dummy", 60},
                 {"Dummy", 60, "Plated", 60}};
    for (const auto& each : cases) {
        Field field;
        field.send("Mechanic", field.road);
        const auto first = field.put(each.first, {5, 5, 0});
        const auto second = field.put(each.second, {5, -5, 0});
        first->setHealth(each.firstHealth);
        second->setHealth(each.secondHealth);
        const Unit* repaired = nullptr;
        field.connections += field.world.repair.connect([&](Unit&, Unit& patient) { repaired = &patient; });
        field.runUntil([&] { return repaired != nullptr; });
        EXPECT_TRUE(repaired == second.get()) << each.second << " after " << each.first << " is not the one repaired";
    }
}

TEST_F(RepairTest, EndsWhenThePatientLeaves) {
    startRepair(100);
    world.removeUnit(*patient);
    // With the fixture's pointer gone as well, the second that follows shows that the mechanic can
    // go on without his patient.
    patient.reset();
    EXPECT_EQ(mechanic->currentSpeed(), 6);
    run(1);
}

TEST_F(RepairTest, EndsWhenTheMechanicDiesUnlessAnotherIsAtWork) {
    const auto second = send("Mechanic", road);
    startRepair(50);
    mechanic->setHealth(0);
    // No step runs between these lines, so the patient is held or released by the death itself.
    // The second mechanic's work keeps the car standing after the first has died.
    EXPECT_EQ(patient->currentSpeed(), 0);
    second->setHealth(0);
    EXPECT_EQ(patient->currentSpeed(), 6);
}

} // namespace
} // namespace world
