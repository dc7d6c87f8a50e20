/*
 * Plays levels of the real campaign and compares what they produce with fixed numbers. start()
 * loads a mission and opens a battle on it; the survival tests then read the generated groups from
 * the level's description and the waves from the world. The two tests of the first level build
 * their own battles, because they have to listen to its tutorial cues before the battle starts.
 */
#include "sim/Battle.h"
#include "sim/Campaign.h"

#include <gmock/gmock.h>

namespace levels {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::SizeIs;

class SpecialLevels : public testing::Test {
protected:
    sim::Battle& start(std::string_view id) {
        level = campaign.mission(id).level;
        // The battle runs on *level, so the fixture holds both, with `battle` declared last and
        // therefore destroyed first.
        return battle.emplace(*level, world::BattleContext{campaign.tables(), sim::skillsFor(campaign.tables(), 3)});
    }

    [[nodiscard]] const std::vector<GroupDescription>& groupsOf(int wave) const {
        return level->description().waves[wave].groups;
    }

    // Looks at the first wave only. The expected delays are written with three decimals, hence the
    // tolerance of half a thousandth.
    void expectGroup(std::size_t index, const char* code, const char* lane, double delay) const {
        const GroupDescription& group = groupsOf(0)[index];
        EXPECT_THAT(std::tie(group.unit->code, group.lane, group.delay),
                    testing::FieldsAre(code, lane, DoubleNear(delay, 5e-4)));
    }

    sim::Campaign campaign;
    std::unique_ptr<Level> level;
    std::optional<sim::Battle> battle;
};

TEST_F(SpecialLevels, ViperSendsTwoStreams) {
    world::World& world = start("level-endless-001").world();
    EXPECT_EQ(level->mode, "Viper");
    EXPECT_EQ(world.cache(), 1500) << "whatever the start bonus";
    EXPECT_EQ(world.wavesCount(), 12);
    // The streams stand one after the other: the first takes the indices 0 to 187 and the second
    // begins at 188. The indices 189 and 190 below are thus the second and third group of the
    // second stream.
    EXPECT_THAT(groupsOf(0), SizeIs(188 + 61));
    EXPECT_THAT(groupsOf(11), SizeIs(1013 + 305));
    expectGroup(1, "TerroristMaleAK", "ROAD_L60", 2);
    expectGroup(2, "TerroristRebel", "ROAD_R60", 3.993);
    expectGroup(189, "TerroristATV2", "ROAD_L20", 4);
    expectGroup(190, "TerroristH3", "ROAD_R20", 7.974);
    EXPECT_NEAR(groupsOf(0)[188].interval, 1.333, 5e-4);
    int units = 0;
    for (const world::Wave& wave : world.waves())
        for (const world::WaveGroup& group : wave.waveGroups())
            units += group.count;
    EXPECT_EQ(units, 7206 + 2233);
    EXPECT_THAT(world.currentWave()->getSpawnInfo(), ElementsAre(testing::Field(&world::SpawnInfo::text, "Go!")));
}

TEST_F(SpecialLevels, MagnetStartsWithAUnitEverywhere) {
    world::World& world = start("level-endless-002").world();
    // Each location starts with a unit, and each unit takes 75 from the 4000 points. std::ssize
    // keeps the sum signed.
    EXPECT_EQ(world.cache(), 4000 - 75 * std::ssize(world.getLocations()));
    EXPECT_THAT(groupsOf(0), SizeIs(950));
    EXPECT_THAT(groupsOf(11), SizeIs(2050));
    expectGroup(2, "TerroristRebel", "SW_L15", 0.667);
    // The first group at 180 seconds or later. Its unit shows that the mix goes on from where it
    // was and does not begin again.
    const auto middle = std::ranges::find_if(groupsOf(0), [](const auto& group) { return group.delay >= 180; });
    EXPECT_EQ(middle->unit->code, "TerroristMaleSVD") << "the place in the mix carries over";
    EXPECT_THAT(world.waves().back().getSpawnInfo(), SizeIs(4));
}

TEST_F(SpecialLevels, TheFirstLevelTeachesInOrderAndHandsOutTheStrikes) {
    using enum TutorialCue;
    const sim::Mission mission = campaign.mission("level001");
    // Stays null while the battle is being built, so the listener skips any cue raised during the
    // setup, when there is no world to ask yet.
    world::World* world = nullptr;
    std::vector<std::tuple<TutorialCue, int, bool, bool>> lessons;
    const auto listener = mission.level->tutorialCue.connect([&](TutorialCue cue) {
        if (world)
            lessons.emplace_back(cue, world->currentWaveNumber(), world->helper1.enabled(), world->helper2.enabled());
    });
    sim::Battle first(*mission.level, {campaign.tables()});
    world = &first.world();
    EXPECT_TRUE(mission.level->towerPresentation().empty() && world->upgradeTree().isLocked(110));
    first.play(*sim::playerKind("casual").create("level001", 1));
    using Lesson = decltype(lessons)::value_type;
    // Each lesson holds the cue, the wave number and whether helper 1 and helper 2 are on. Helper
    // 2 has to be on by its own lesson in wave 4, and helper 1 by its lesson in wave 5.
    EXPECT_THAT(lessons,
                ElementsAre(Lesson{ForcewavePresentation, 1, false, false}, Lesson{Build2Tower, 1, false, false},
                            Lesson{ReconPresentation, 3, false, false}, Lesson{Build3Tower, 3, false, false},
                            Lesson{Helper2Presentation, 4, false, true}, Lesson{Helper1Presentation, 5, true, true},
                            Lesson{HealthPresentation, 5, true, true}));
}

TEST_F(SpecialLevels, TheFirstLevelAsksForAScoutOnlyWhenThePlayerCanPayForOne) {
    // The scout costs 100 points; a rifleman, which the same post offers, costs 50.
    const struct {
        // 65 points would pay for a rifleman but not for a scout; 99 and 100 lie on the two sides
        // of the scout's price.
        int points;
        bool asked;
    } cases[] = {{0, false}, {65, false}, {99, false}, {100, true}};
    for (const auto& row : cases) {
        const int points = row.points;
        SCOPED_TRACE(points);
        const sim::Mission mission = campaign.mission("level001");
        sim::Battle first(*mission.level, {campaign.tables()});
        world::World& world = first.world();
        base::Connection holding;
        // The outer optional tells whether the lesson has come, the inner one whether the game
        // asks for a unit. Both are needed, since "no request" is the expected answer in three of
        // the four rows.
        std::optional<std::optional<DeployRequest>> request;
        const auto listener = mission.level->tutorialCue.connect([&](TutorialCue cue) {
            // From the lesson before, the points stay where they are, whatever the battle earns.
            if (cue == TutorialCue::ReconPresentation) {
                world.setCache(points);
                // Puts the points back whenever they change, so income between the two lessons
                // cannot lift a row over the price.
                holding = world.cacheChanged.connect([&world, points] { world.setCache(points); });
            } else if (cue == TutorialCue::Build3Tower) {
                // Asked inside the cue, at the moment of the lesson, before the battle moves on.
                request = first.orders().deployRequest();
            }
        });
        const auto player = sim::playerKind("tutorial").create("level001", 1);
        while (!request && !first.isOver())
            first.step(*player);
        // If the battle ended without the lesson, the test stops here and does not read an empty
        // optional.
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->has_value(), row.asked);
    }
}

} // namespace
} // namespace levels
