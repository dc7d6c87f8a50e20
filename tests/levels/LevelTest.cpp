/*
 * Parses the small level, mostly changed by a merge patch, and checks what reaches the world, the
 * map description and the orders a player can give. Skirmish joins a level with a running battle
 * and gives short names to the parts that tests touch. A merge patch swaps arrays whole, so the
 * test for bad files edits the text of the level instead, to spoil one entry inside an array.
 */
#include "SmallLevel.h"
#include "data/JsonReader.h"
#include "sim/Battle.h"

#include <gmock/gmock.h>

namespace levels {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using world::StrikeKind;

/// A battle on the small level.
struct Skirmish {
    explicit Skirmish(std::string_view patch = "{}") : level(smallLevel(patch)) {}

    // The end is fixed once, from the time at the call, so calls add up: run(59) and then run(3.5)
    // reach about 62.5 seconds. A battle that ends earlier stops the loop.
    void run(double seconds) {
        for (const double end = world.elapsed() + seconds; world.elapsed() < end && !battle.isOver();)
            battle.step(idle);
    }

    // The initialisers run from top to bottom and each uses the ones above it: the battle needs
    // the level, and `post` needs the locations that the battle has put into the world. The
    // structured binding in CheckTreeLockAndPrice also relies on this order, so a new field has to
    // be added there too.
    std::unique_ptr<Level> level;
    sim::Battle battle{*level, {.tables = support::testTables()}};
    sim::IdlePlayer idle;
    world::World& world = battle.world();
    Orders& orders = battle.orders();
    world::Location& post = *world.getLocations().front();
};

TEST(Level, FillsTheWorldFromTheActiveEntriesAndDefaults) {
    Skirmish skirmish;
    world::World& world = skirmish.world;
    // The small level gives neither lives nor money, so 20 and 500 are the defaults. One of its
    // two waves is inactive and does not count.
    EXPECT_THAT((std::array{world.guard(), world.cache(), world.wavesCount()}), ElementsAre(20, 500, 1));
    EXPECT_THAT(world.getLocations(), SizeIs(2));
    // The height of 2 becomes z; the 9 in the position is ignored. Of the three locations the one
    // with "active": 0 is dropped, while "yes" counts as active.
    EXPECT_EQ(skirmish.post.position(), (world::Point3D{-20, 8, 2}));
    // Lanes A at 3 and B at "-2" set the two edges, and the number given as text is read as a
    // number. The second road has only C at 1, so its right edge stays 0.
    EXPECT_EQ(std::pair(world.basePaths()[0]->left, world.basePaths()[0]->right), std::pair(3.0, -2.0));
    EXPECT_EQ(world.basePaths()[1]->right, 0);

    const auto& markers = world.currentWave()->getSpawnInfo();
    ASSERT_THAT(markers, SizeIs(2));
    EXPECT_FALSE(markers[0].hasHint()) << "only a convoy comes that way";
    EXPECT_EQ(markers[1].w, 90);
    // The two walkers on lane A and the three on lane B share one marker, since both lanes belong
    // to the first road. The passengers of the bus are not listed.
    EXPECT_THAT(markers[1].units, ElementsAre(testing::FieldsAre(&world.tables().getUnitInfo("Walker"), 5),
                                              testing::FieldsAre(&world.tables().getUnitInfo("Bus"), 1)));
    // The idle player lets everything through: five walkers, one bus and its four passengers leave
    // 10 of 20 lives.
    EXPECT_EQ(skirmish.battle.play(skirmish.idle).lives, 20 - 5 - 1 - 4) << "the passengers count, the convoy does not";
}

TEST(Level, AppliesItsOptionalKeysAndTheTestSettings) {
    Skirmish skirmish(R"({"cache": 333, "guard": 10, "reloadhelper1": 0, "reloadhelper2": 30, "difficulty": 1,
        "weaponsdisabled": [0, 200, 400, 999], "skills": {"net6": {"STARTBONUS": 1, "GUARD": 2, "BONUS": 0}},
        "specialhelp": [{"active": 1, "unitcode": "Gunman", "position": {"x": 1, "y": 2}}]})");
    world::World& world = skirmish.world;
    // STARTBONUS multiplies the money by 1.15: 333 x 1.15 = 382.95, which is cut to 382.
    EXPECT_THAT((std::array{world.cache(), world.defaultguard(), world.difficulty()}), ElementsAre(382, 13, 1));
    // A reload of 0 turns the helper off and leaves its time at 60; a reload of 30 turns it on and
    // becomes its time.
    EXPECT_EQ(std::pair(world.helper1.prepareTime, world.helper2.prepareTime), std::pair(60.0, 30.0));
    EXPECT_TRUE(!world.helper1.enabled() && world.helper2.enabled() && world.upgradeTree().isLocked(200));
    EXPECT_EQ(world.getUnits().front()->side(), world::Side::Defender);
}

TEST(Level, ReadsTheMapForTheView) {
    // The level is a temporary that is gone after this statement, so the map is kept as a value.
    // Numbers may come as text, the null decoration is skipped, and layer "0" puts a decoration on
    // the ground while a missing layer does not.
    const MapDescription map = smallLevel(R"({"width": "100", "ground": [{"name": "sand", "scaleDivider": "7"}],
        "decorations": [null, {"name": "a", "x": 1, "y": 2, "layer": "0"}, {"name": "b", "x": 1, "y": 2}]})")
                                   ->description()
                                   .map;
    EXPECT_EQ(map.width, 100);
    EXPECT_EQ(map.ground.front().scaleDivider, 7);
    EXPECT_THAT(map.decorations,
                ElementsAre(testing::Field(&Decoration::onGround, true), testing::Field(&Decoration::onGround, false)));
}

TEST(Level, ABadFileGetsOneErrorThatNamesFileAndKey) {
    // Each row swaps one piece of the small level for a faulty one. With y at 0 instead of -30,
    // for example, the second road starts where its only line ends, so its sectors are refused. In
    // the last row, locationId 2 is out of range because ids count the active locations, and there
    // are two.
    const struct {
        std::string_view good;
        std::string_view bad;
        std::string error;
    } cases[] = {
        {R"("locations")", R"("spots")", "locations: required"},
        {R"("C": 1)", R"("A": 1)", "paths[1].items.A: Path A is not unique"},
        {R"("A,B"})", R"("A"}, {"key": "DROP", "value": "B"})",
         R"(spawnpaths[1].key: subpaths already has "DROP" property)"},
        {R"("A,B")", R"("A,Z")", "spawnpaths[0].value: there is no lane"},
        {R"("path": "A")", R"("path": "Z")", "waves[1].waveGroups[1].path: expected"},
        {R"("Bus")", R"("Dragon")", "waves[1].waveGroups[2].unitCode: expected"},
        {R"("Bus")", R"("Dummy")", "waves[1].waveGroups[2].unitCode: expected a unit that can reach"},
        {R"("delay": 5)", R"("delay": "soon")", "waves[1].delay: expected a number"},
        {R"("count": 2)", R"("count": -1)", "waves[1].waveGroups[1].count: expected"},
        {R"("spot": {"x": 0)", R"("blot": {"x": 0)", "paths[1]: a road that a wave uses"},
        {R"("y": -30)", R"("y": 0)", "paths[1].sectors: expected"},
        {R"("y": -30)", R"("y": -3e9)", "paths[1].start.y: expected"},
        {R"("height": 2,)", "", "locations[0].height: required"},
        {R"("texts")", R"("setting": "MOON", "texts")", "setting: expected one of"},
        {R"("texts")", R"("skills": {"net1": {"FLY": 1}}, "texts")", "skills.net1.FLY: "},
        {R"("texts")", R"("upgrades": [{"active": 1, "locationId": 2, "skill": "L100"}], "texts")",
         "upgrades[0].locationId"},
    };
    for (const auto& each : cases) {
        std::string text(SMALL_LEVEL);
        // Only the first match is replaced. If a piece is no longer in the small level, find()
        // gives npos and replace() throws, so the row fails instead of testing an intact file.
        text.replace(text.find(each.good), each.good.size(), each.bad);
        EXPECT_THAT([&] { return LevelTest::parse(text, "small.json", support::testTables()); },
                    testing::ThrowsMessage<data::DataError>(testing::StartsWith("small.json: " + each.error)));
    }
}

TEST(Orders, CheckTreeLockAndPrice) {
    Skirmish skirmish(R"({"cache": 90, "weaponsdisabled": [200]})");
    auto& [level, battle, idle, world, orders, post] = skirmish;
    int builds = 0;
    const auto counter = world.build.connect([&] { ++builds; });
    using testing::FieldsAre;
    // With 90 points, item 100 at 50 is within reach and item 300 at 100 is not. Item 200 costs 75
    // and could be paid, so only the lock stands in its way.
    EXPECT_THAT(orders.offers(post),
                ElementsAre(FieldsAre(100, 50, Verdict::Allowed), FieldsAre(200, 75, Verdict::Locked),
                            FieldsAre(300, 100, Verdict::TooDear)));
    for (const int refused : {0, 110, 200, 300, 999, -100})
        EXPECT_NE(orders.order(post, refused), Verdict::Allowed) << refused;
    // None of the refused orders may have taken money.
    EXPECT_EQ(world.cache(), 90);

    EXPECT_EQ(orders.order(post, 100), Verdict::Allowed);
    world.setCache(-100);
    EXPECT_EQ(orders.order(post, data::NO_ITEM), Verdict::Allowed) << "a sale needs no money";
    // Neither the refused orders nor the sale raise the build signal; the one count is item 100.
    EXPECT_EQ(builds, 1);

    // Enough money for the order, so that the lost battle is the only reason left to refuse it.
    world.setCache(500);
    world.setGuard(0);
    EXPECT_EQ(orders.order(post, 100), Verdict::BattleOver);
    EXPECT_FALSE(orders.forceWave() || orders.strike(StrikeKind::Air, {}));
}

TEST(Orders, StrikesNeedToBeReadyAndTakeTheBoughtForm) {
    for (const bool upgraded : {false, true}) {
        Skirmish skirmish(upgraded ? R"({"skills": {"net4": {"NEWHELPER": 3}, "net5": {"NEWHELPER": 3}}})" : "{}");
        Orders& orders = skirmish.orders;
        const auto air = orders.strike(StrikeKind::Air, {-30, 9, 0});
        const auto artillery = orders.strike(StrikeKind::Artillery, {-30, 9, 5});
        EXPECT_EQ(air->variant, upgraded ? StrikeVariant::MissileRun : StrikeVariant::RocketRun);
        // An air strike moves its target onto the road: y goes from 9 to 0, where the first road
        // runs. Artillery keeps x and y and only drops z from 5 to 0.
        EXPECT_LT(air->target.distanceCubicTo({-30, 0, 0}), 0.1);
        EXPECT_EQ(artillery->variant, upgraded ? StrikeVariant::RocketSalvo : StrikeVariant::Howitzer);
        EXPECT_EQ(artillery->target.point(), (world::Point3D{-30, 9, 0}));
        // Both strikes have just been used and no time has passed, so neither is ready again.
        EXPECT_FALSE(orders.strike(StrikeKind::Air, {}) || orders.strike(StrikeKind::Artillery, {}));
    }
}

TEST(Orders, ALostAircraftIsReplacedBeforeTheStrikeRecharges) {
    Skirmish skirmish(R"({"reloadhelper1": 5})");
    skirmish.orders.strike(StrikeKind::Air, {});
    // The aircraft is the unit added last, so it has to be picked right after the strike, before
    // the battle can add others.
    skirmish.world.getUnits().back()->setHealth(0);
    skirmish.run(59);
    EXPECT_EQ(skirmish.world.helper1.ready(), 0);
    skirmish.run(3.5);
    // 62.5 seconds have passed. The first 60 replace the aircraft and the remaining 2.5 are half
    // of the 5-second reload; the tolerance allows for the length of a step.
    EXPECT_NEAR(skirmish.world.helper1.ready(), 0.5, 0.02);
}

// The queue is strictly in order. L110 costs 75 and leaves 75 of 150 points; L120 costs 100 and
// has to wait, and L100 waits behind it although its 50 could be paid. Another 80 points make 155,
// which pays for both and leaves 5.
TEST(Orders, QueuedUpgradesWaitInLineForMoney) {
    Skirmish skirmish(R"({"cache": 150, "upgrades": [{"active": 1, "locationId": 0, "skill": "L110"},
        {"active": 1, "locationId": 0, "skill": "L120"}, {"active": 1, "locationId": 1, "skill": "L100"}]})");
    const auto& posts = skirmish.world.getLocations();
    EXPECT_EQ(std::pair(posts[0]->skill(), posts[1]->skill()), std::pair(110, 0));
    // No step is run in between: the change of money itself sets the queue going.
    skirmish.world.addCache(80);
    EXPECT_EQ(std::pair(posts[0]->skill(), posts[1]->skill()), std::pair(120, 100));
    EXPECT_EQ(skirmish.world.cache(), 5);
}

} // namespace
} // namespace levels
