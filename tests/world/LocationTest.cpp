/*
 * Buys, upgrades and sells units at a Location in a small world and reads the outcome from signals
 * and from the world's money. The world starts with 500, so the expected sums are 500 less the
 * prices paid, plus refunds. Item numbers such as 100 and 110 decide what stands at the post, and
 * 0 sells it. The last test asks the UpgradeTree about the same prices without any post.
 */
#include "Field.h"
#include "base/Error.h"

namespace world {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(Location, DeployUpgradeAndSaleMoveTheMoneyLast) {
    Field field;
    World& world = field.world;
    Location& post = world.addLocation({3, 4, 2}, 1.5);
    std::vector<int> moneyAtChange;
    // The handler reads the money at the moment of the change. It sees 500, 450 and 375, which are
    // the sums before the price of 50, the price of 75 and the refund of 112 are booked.
    field.connections += post.skillChanged.connect([&] { moneyAtChange.push_back(world.cache()); });
    const auto& upgrades = field.timesOf(world.upgrade);
    field.connections += world.sale.connect([](int refund, const LocationSituation& situation) {
        // The inner parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        EXPECT_THAT((std::array{refund, situation.skillold, situation.money}), ElementsAre(112, 110, 375));
    });

    post.upgradeSkill(100);
    EXPECT_EQ(post.refund(), 45);
    EXPECT_THAT(post.unit()->position(), isAt(3, 4, 2));
    EXPECT_EQ(post.unit()->getWeapons().front()->range(), post.getRangeBySkill(100));
    // The repeated 110 and the repeated 0 must change nothing: one upgrade is reported, and the
    // refund arrives once, as 375 + 112 = 487.
    for (const int item : {110, 110, 0, 0})
        post.upgradeSkill(item);
    EXPECT_THAT(moneyAtChange, ElementsAre(500, 450, 375));
    EXPECT_EQ(world.cache(), 487);
    EXPECT_THAT(upgrades, SizeIs(1));
    EXPECT_TRUE(world.getUnits().empty());
}

TEST(Location, AnUnknownItemLeavesTheOldUnitInPlace) {
    Field field;
    Location& post = field.world.addLocation({}, 1);
    post.upgradeSkill(100);
    EXPECT_THROW(post.upgradeSkill(160), base::Error);
    EXPECT_TRUE(post.unit()->isInWorld());
    // 500 - 50, so the failed purchase took no money.
    EXPECT_EQ(field.world.cache(), 450);
}

TEST(Location, ReplacesALostUnitUnlessSold) {
    Field field({.skills = {{"SPAWNTIME", 1}}});
    Location& post = field.world.addLocation({}, 1);
    post.upgradeSkill(100);
    const auto& levels = field.timesOf(post.readyChanged);
    const auto& respawns = field.timesOf(field.world.respawn);
    post.unit()->setHealth(0);
    field.run(8);
    EXPECT_THAT(respawns, ElementsAre(about(7.2)));
    EXPECT_THAT(levels, SizeIs(Location::READY_QUANTIZER + 1));

    post.unit()->setHealth(0);
    post.upgradeSkill(0);
    // 20 s is far more than the 7.2 s that the replacement took above, so one still pending after
    // the sale would show up.
    field.run(20);
    EXPECT_EQ(post.unit(), nullptr);
}

TEST(Location, AForcedWaveBringsReplacementsAndHealingForward) {
    Field field({.endless = false});
    field.addWave(12, {field.group("Walker", 1)});
    Location& lost = field.world.addLocation({}, 1);
    Location& hurt = field.world.addLocation({}, 1);
    lost.upgradeSkill(100);
    hurt.upgradeSkill(100);
    lost.unit()->setHealth(0);
    hurt.unit()->setHealth(1);
    field.world.forceWave();
    EXPECT_NE(lost.unit(), nullptr);
    EXPECT_EQ(hurt.unit()->relativeHealth(), 1);
}

TEST(Location, GivesCoverAndTheSkillsOfItsLine) {
    Field field({.skills = {{"HP", 1}, {"ARMOR", 1}, {"MONEYBACK", 6}}});
    Location& post = field.world.addLocation({}, 1);
    post.upgradeSkill(100);
    Unit& unit = *post.unit();
    EXPECT_DOUBLE_EQ(unit.maxHealth(), unit.info().hp * 1.2);
    EXPECT_DOUBLE_EQ(unit.armor(), unit.info().armor + 0.002);
    EXPECT_EQ(post.refund(), 49);
    // A thousand hits of 0.01 come to 10 points, of which about half may arrive.
    for (int i = 0; i < 1000; ++i)
        unit.hit(0.01, 1);
    EXPECT_NEAR(unit.maxHealth() - unit.health(), 5, 0.5);
}

TEST(UpgradeTree, TheBadgeShowsTheBestRankWithinReach) {
    Field field;
    UpgradeTree& tree = field.world.upgradeTree();
    EXPECT_EQ(tree.getAccumulativeCost(250), 900);
    // Both prices are halved and lose their fraction: 50 gives 25 and 75 gives 37.
    EXPECT_EQ(Field({.skills = {{"GIFT", 6}}}).world.upgradeTree().getAccumulativeCost(110), 25 + 37);
    EXPECT_THAT(UpgradeTree::successors(310), ElementsAre(320, 340, 0));
    // The step from 100 to 110 costs 75, so 74 buys no rank and 80 buys the first.
    for (const auto& [money, rank] : {std::pair{74, Rank::None},
                                      {80, Rank::Corporal},
                                      {230, Rank::Captain},
                                      {325, Rank::Major},
                                      {450, Rank::Colonel}})
        EXPECT_EQ(tree.getMaxUpgradeRank(100, money), rank) << money;
    EXPECT_EQ(tree.getMaxUpgradeRank(130, 9999), Rank::None);
    tree.disable(110);
    // With 110 disabled even 9999 buys nothing from 100, because the ranks beyond are reached
    // through it.
    EXPECT_EQ(tree.getMaxUpgradeRank(100, 9999), Rank::None);
    tree.enable(110);
    EXPECT_EQ(tree.getMaxUpgradeRank(100, 80), Rank::Corporal);
}

} // namespace
} // namespace world
