#include "SmallLevel.h"
#include "sim/Battle.h"
#include "world/Factory.h"
#include "world/weapons/Weapon.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

namespace levels {
namespace {

/// A battle on the small level, set up by a merge patch of its file.
struct Skirmish {
    explicit Skirmish(std::string_view patch) : level(smallLevel(patch)) {}

    [[nodiscard]] double hitPointsOf(std::string_view code) {
        return world::Factory::CreateUnit(world, world.tables().getUnitInfo(code))->health();
    }

    std::unique_ptr<Level> level;
    sim::Battle battle{*level, {.tables = support::testTables()}};
    world::World& world = battle.world();
};

int startMoney(int cache) {
    return Skirmish(fmt::format(R"({{"cache": {}, "skills": {{"net6": {{"STARTBONUS": 1}}}}}})", cache)).world.cache();
}

/// What selling a freshly deployed item brings back, with MONEYBACK (10 %) bought.
int refundOf(int item) {
    Skirmish skirmish(R"({"cache": 1000, "skills": {"net6": {"MONEYBACK": 1}}})");
    world::Location& post = *skirmish.world.getLocations().front();
    skirmish.battle.orders().order(post, item);
    const int before = skirmish.world.cache();
    skirmish.battle.orders().order(post, data::NO_ITEM);
    return skirmish.world.cache() - before;
}

double hitPoints(std::string_view code, int difficulty) {
    return Skirmish(fmt::format(R"({{"difficulty": {}}})", difficulty)).hitPointsOf(code);
}

int killMoneyWithBonus(std::string_view code) {
    Skirmish skirmish(R"({"skills": {"net6": {"BONUS": 1}}})");
    return skirmish.world.killMoney(
        *world::Factory::CreateUnit(skirmish.world, skirmish.world.tables().getUnitInfo(code)));
}

int livesWithGuard(int guard) {
    return Skirmish(fmt::format(R"({{"guard": {}, "skills": {{"net6": {{"GUARD": 1}}}}}})", guard))
        .world.defaultguard();
}

/// The shortest and the longest burst of a weapon on a unit of net 1, with QUEUE (1.2) bought there.
data::Bounds<int> queueWithSkill(std::string_view weapon) {
    Skirmish skirmish(R"({"skills": {"net1": {"QUEUE": 1}}})");
    world::WeaponStats stats(skirmish.world.tables().getWeaponInfo(weapon));
    stats.applySkills(skirmish.world.skills(), data::NET_SMALL_ARMS);
    return stats.queue;
}

/// With GIFT (0.5) bought, the price of reaching an item along its line, each step's price halved and cut.
int accumulatedCost(int item) {
    return Skirmish(R"({"skills": {"net6": {"GIFT": 1}}})").world.upgradeTree().getAccumulativeCost(item);
}

/// Decimal factors have no exact binary form: 200 x 1.15 comes out just below 230, and a plain cut gives 229. Every
/// amount that the game multiplies by a factor and then cuts or rounds must come out as the same product on paper.
TEST(ScaledAmounts, ComeOutAsTheSameProductOnPaper) {
    const struct {
        const char* what;
        std::function<double()> measure;
        double expected;
    } cases[] = {
        // STARTBONUS 1.15 on the 200, 360 and 440 points of the first three levels.
        {"start money 200", [] { return startMoney(200); }, 230},
        {"start money 360", [] { return startMoney(360); }, 414},
        {"start money 440", [] { return startMoney(440); }, 506},
        // 0.9 x (1 + 10 / 100) of the prices 50, 75 and 100: 49.5, 74.25 and 99.
        {"refund of a rifleman", [] { return refundOf(100); }, 49},
        {"refund of an anti-tank soldier", [] { return refundOf(200); }, 74},
        {"refund of a scout", [] { return refundOf(300); }, 99},
        // Hit points 65 and 300, times 0.65 on easy and 1.2 on hard: 42.25, 195, 78 and 360.
        {"hit points of 65 on easy", [] { return hitPoints("Walker", data::DIFFICULTY_EASY); }, 42},
        {"hit points of 300 on easy", [] { return hitPoints("Car", data::DIFFICULTY_EASY); }, 195},
        {"hit points of 65 on hard", [] { return hitPoints("Walker", data::DIFFICULTY_HARD); }, 78},
        {"hit points of 300 on hard", [] { return hitPoints("Car", data::DIFFICULTY_HARD); }, 360},
        // A reward of 5 times BONUS 1.1 is 5.5, rounded up.
        {"kill money", [] { return killMoneyWithBonus("Walker"); }, 6},
        // 30 lives times GUARD 1.25 are 37.5, rounded up.
        {"lives 30", [] { return livesWithGuard(30); }, 38},
        // Bursts of 7 to 10 shots times 1.2: 8.4 to 12.
        {"shortest burst", [] { return queueWithSkill("Chaingun").min; }, 8},
        {"longest burst", [] { return queueWithSkill("Chaingun").max; }, 12},
        // Prices 50, 75 and 100 along the rifleman's line, halved: 25, 37.5 and 50.
        {"cost of the first upgrade", [] { return accumulatedCost(110); }, 25 + 37},
        {"cost of the second upgrade", [] { return accumulatedCost(120); }, 25 + 37 + 50},
    };
    for (const auto& [what, measure, expected] : cases)
        EXPECT_EQ(measure(), expected) << what;
}

} // namespace
} // namespace levels
