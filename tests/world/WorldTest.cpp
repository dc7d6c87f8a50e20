/*
 * Steps whole worlds and checks winning and losing, the passage of time, the removal of units, the
 * course of waves and the firing of triggers. A wave waits, releases its groups side by side and
 * is followed by a pause before the next one begins to wait. Most expected times are sums of these
 * parts. Signals are connected before the steps that raise them, so the lists also hold events at
 * time 0.
 */
#include "Field.h"

namespace world {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(World, StarsFollowTheLivesLeft) {
    // The pairs stand on both sides of each limit: 16 lives still earn three stars and 15 earn
    // two, 9 earn two and 8 earn one.
    for (const auto& [lives, stars] : {std::pair{16, 3}, {15, 2}, {9, 2}, {8, 1}}) {
        Field field({.endless = false});
        const auto& wins = field.timesOf(field.world.win);
        field.world.setGuard(lives);
        field.run(1);
        EXPECT_EQ(field.world.stars(), stars) << lives;
        // Without waves or enemies the first step already wins.
        EXPECT_THAT(wins, ElementsAre(STEP));
        EXPECT_EQ(field.world.elapsed(), STEP) << "time stands still afterwards";
    }
}

TEST(World, IsWonOnlyWhenTheLastBodyIsGone) {
    Field field({.endless = false});
    field.addWave(0, {field.group("Walker", 1)}, 2);
    field.run(1);
    field.world.getUnits().front()->setHealth(0);
    // The walker is dead after 1 s, but his body stays for 5 s and holds back the victory.
    EXPECT_THAT(field.runUntil([&] { return field.world.isGameOver(); }), about(5));
    EXPECT_EQ(field.world.death(Side::Attacker), 1);
}

TEST(World, IsLostOnceAndNeverWonAfterwards) {
    Field field({.endless = false});
    const auto& losses = field.timesOf(field.world.lose);
    const auto& wins = field.timesOf(field.world.win);
    field.world.setGuard(1);
    for (int i = 0; i < 3; ++i)
        field.send("Walker", straightRoad({}, {1, 0, 0}));
    field.run(2);
    // Setting the lives again after the defeat must not announce it a second time, and the count
    // stops at 0.
    field.world.setGuard(-5);
    EXPECT_THAT(losses, SizeIs(1));
    EXPECT_THAT(wins, IsEmpty());
    EXPECT_EQ(field.world.guard(), 0);
    // All three walkers would arrive in the same step. The first one takes the last life, and the
    // step goes no further.
    EXPECT_THAT(field.world.getUnits(), SizeIs(2)) << "the others no longer step";
}

TEST(World, CountsSecondsOfRealPlayAndMeasuresAStepWithoutALength) {
    Field field;
    const auto& seconds = field.timesOf(field.world.playSecond);
    for (int i = 0; i < 3 * 150; ++i)
        field.world.iteration(3, STEP);
    // At triple speed a second of play lasts 3 s of the world's time.
    EXPECT_THAT(seconds, ElementsAre(about(3), about(6)));

    double now = 10;
    World timed({.tables = support::testTables(), .clock = [&] { return now; }});
    timed.init();
    now = 12;
    // A step that is not a number makes the world read its clock. The clock has moved on by 12 -
    // 10 = 2 s, and the step is held at the maximum.
    timed.iteration(1, base::NOT_A_NUMBER);
    EXPECT_EQ(timed.elapsed(), World::QUANTIZER_MAX_SECONDS);
}

TEST(World, AnnouncesEachUnknownEnemyOnce) {
    for (const bool testLevel : {false, true}) {
        World world({.tables = support::testTables(), .knownEnemies = {"Dummy"}, .testLevel = testLevel});
        std::string announced;
        const auto listener = world.newUnit.connect([&](const data::UnitInfo& unit) { announced += unit.code; });
        for (const char* code : {"Dummy", "Walker", "Walker", "Guard", "Villager"})
            world.addUnit(Factory::CreateUnit(world, world.tables().getUnitInfo(code)));
        // The codes are strung together, so announcing the walker twice would give a longer
        // string.
        EXPECT_EQ(announced, testLevel ? "" : "Walker");
    }
}

TEST(World, UnitsRemovedInTheMiddleOfAStepMakeNobodyStepTwice) {
    Field field;
    std::vector<std::weak_ptr<Unit>> units;
    // Sized before the handlers are connected, because they keep references to its elements.
    std::vector<int> steps(5);
    for (int& count : steps) {
        units.push_back(field.put("Dummy"));
        field.connections += units.back().lock()->stepped.connect([&count] { ++count; });
    }
    field.connections += units[3].lock()->stepped.connect([&] {
        // The fourth unit removes two earlier ones and itself, the latter twice, from within its
        // own step. The second removal must do no harm.
        for (const int index : {0, 1, 3, 3})
            field.world.removeUnit(*units[index].lock());
    });
    field.run(2 * STEP);
    // Units step from the last to the first. The two removed at the front therefore had no turn at
    // all, the fourth had one, and its neighbours had exactly one in each of the two steps.
    EXPECT_THAT(steps, ElementsAre(0, 0, 2, 1, 2));
    EXPECT_TRUE(units[3].expired());
}

TEST(World, UnitsThatAimAtEachOtherDoNotOutliveIt) {
    std::weak_ptr<Unit> survivor;
    {
        Field field;
        const auto enemy = field.put("Gunman", {5, 0, 0});
        Weapon& rifle = field.arm("Rifle");
        rifle.setTarget(enemy);
        // Each weapon now aims at the bearer of the other. If these references kept both alive in
        // a circle, the survivor would outlast the world.
        enemy->getWeapons().front()->setTarget(rifle.unit().shared_from_this());
        survivor = enemy;
    }
    EXPECT_TRUE(survivor.expired());
}

TEST(Wave, GroupsReleaseSideBySideAfterTheirDelays) {
    Field field({.endless = false});
    WaveGroup convoy = field.group("Gunman", 1, 1, 5);
    convoy.allies = convoy.weaponless = true;
    field.addWave(3, {field.group("Walker", 3, 2), convoy}, 4);
    field.addWave(1, {});
    // A wait that is not a number lets the wave start as soon as its turn comes.
    field.addWave(base::NOT_A_NUMBER, {field.group("Walker", 1)});
    const auto& arrivals = field.timesOf(field.world.unitAdd);
    const auto& waits = field.timesOf(field.world.waitWaveChanged);
    field.world.init();
    field.run(1.5);
    EXPECT_NEAR(field.world.currentWave()->progress(), 0.5, 1e-9);
    field.run(12);
    // Walkers come at 3, 5 and 7, and the convoy at 3 + 5 = 8. The pause of 4 after the last
    // arrival ends at 12, and the last wave follows at once.
    EXPECT_THAT(arrivals, ElementsAre(about(3), about(5), about(7), about(8), about(12.1)));
    // The signal marks both ends of a wait: from 0 to 3 for the first wave, and a single brief
    // moment after 12 for the last.
    EXPECT_THAT(waits, ElementsAre(0, about(3), about(12.05), about(12.1)));
    EXPECT_EQ(field.world.currentWaveNumber(), 2) << "a wave without groups never starts";
    EXPECT_EQ(field.world.wavesCount(), 3);
    // The fourth arrival is the convoy's gunman, who joins the defenders unarmed.
    const Unit& ally = *field.world.getUnits()[3];
    EXPECT_TRUE(ally.side() == Side::Defender && ally.getWeapons().empty());
}

TEST(Wave, ForcingPaysForTheSkippedShareAndOnlyWhileTheWaveWaits) {
    Field field({.endless = false});
    World& world = field.world;
    for (int i = 0; i < 3; ++i)
        field.addWave(20, {field.group("Walker", 2)});
    world.init();
    EXPECT_TRUE(world.forceWave());
    EXPECT_FALSE(world.forceWave());
    EXPECT_EQ(world.cache(), 500) << "the first wave pays nothing";

    field.run(0.5);
    field.runUntil([&] { return world.waitWave(); });
    field.run(6);
    world.helper1.setReady(0.5);
    EXPECT_TRUE(world.forceWave());
    // 6 of the 20 s had passed. The skipped 14 are seven tenths of the wait and bring 70.
    EXPECT_EQ(world.cache(), 570);
    // The helper gains the skipped 14 s as a share of a minute.
    EXPECT_NEAR(world.helper1.ready(), 0.5 + 14.0 / 60, 1e-9);

    field.runUntil([&] { return world.currentWaveNumber() == 3; });
    field.run(0.5);
    world.helper1.setReady(0.5);
    EXPECT_FALSE(world.forceWave()) << "it started by itself";
    EXPECT_EQ(world.helper1.ready(), 0.5);
}

TEST(Triggers, FireAtTheirMomentsInTheOrderOfTheirWaves) {
    Field field({.endless = false});
    World& world = field.world;
    for (int i = 0; i < 3; ++i)
        field.addWave(4, {field.group("Walker", 1), field.group("Walker", 1, 1, 2)}, 4);
    std::vector<std::pair<std::string, double>> fired;
    const auto note = [&](const char* name) {
        // The name is copied because this parameter is gone when the trigger fires; the world and
        // the list are still there and are taken by reference.
        return [&, name] { fired.emplace_back(name, std::round(world.elapsed())); };
    };
    // Registered before the trigger of wave 2, yet it must fire after it.
    world.registerTrigger(TriggerWavedeclared{3, note("declared 3")});
    world.registerTrigger(TriggerWavedeclared{2, note("declared 2"), 1});
    world.registerTrigger(TriggerWaveGroupStart{2, 2, note("group")});
    world.registerTrigger(TriggerWaveFirstSpawn{2, note("first")});
    world.registerTrigger(TriggerTime{3, note("time"), {2}});
    world.registerTrigger(TriggerDelayed{note("delayed"), 2});
    world.registerTrigger(TriggerStart{note("start")});
    world.enterGame();
    // The world has been entered already, so the second call below fires no start trigger, not
    // even this new one.
    world.registerTrigger(TriggerStart{note("too late")});
    world.enterGame();
    field.run(30);
    using testing::Pair;
    // Wave 1 waits until 4, releases at 4 and 6 and pauses until 10, when wave 2 is declared; the
    // extra delay of 1 makes 11. Wave 2 then releases at 14 and 16, and wave 3 is declared at 16 +
    // 4 = 20. The time trigger fires at 3 and again 2 s later.
    EXPECT_THAT(fired,
                ElementsAre(Pair("start", 0), Pair("delayed", 2), Pair("time", 3), Pair("time", 5),
                            Pair("declared 2", 11), Pair("first", 14), Pair("group", 16), Pair("declared 3", 20)));
}

TEST(Triggers, OneWhoseMomentNeverComesHoldsBackItsPool) {
    Field field({.endless = false});
    for (int i = 0; i < 2; ++i)
        field.addWave(1, {field.group("Walker", 1)});
    // The trigger for wave 1 does not fire and stays at the head of its pool, so the one for wave
    // 2 is not reached even though wave 2 arrives.
    field.world.registerTrigger(TriggerWavedeclared{1, [] { FAIL(); }});
    field.world.registerTrigger(TriggerWavedeclared{2, [] { FAIL(); }});
    field.run(5);
    EXPECT_EQ(field.world.currentWaveNumber(), 2);
}

} // namespace
} // namespace world
