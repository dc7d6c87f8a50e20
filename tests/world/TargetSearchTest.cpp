/*
 * Places units around a guard at known distances and compares what the world's search returns for
 * a TargetQuery. The fixture's query looks from the guard's position with a range of 10, and the
 * tests alter it or the units and then ask again. The last test sets the search for targets
 * against the search for the victims of a shot.
 */
#include "Field.h"

namespace world {
namespace {

using testing::ElementsAre;

class TargetSearchTest : public testing::Test, public Field {
protected:
    std::vector<Unit*> find(const TargetQuery& query) { return world.search().searchTargets(query); }

    // The guard stands before the query because the query's initialisers read it, and members are
    // built in the order of their declaration.
    std::shared_ptr<Unit> guard = put("Guard");
    TargetQuery query{
        .from = guard->position(), .range = 10, .side = Side::Attacker, .armorPiercing = 0.2, .me = guard.get()};
};

TEST_F(TargetSearchTest, CamouflageShortensTheRangeAndAMarkLengthensIt) {
    const auto hidden = put("Hidden", {6, 0, 0});
    const auto far = put("Dummy", {15, 0, 0});
    EXPECT_THAT(find(query), ElementsAre());
    // The mark doubles the visibility for 1 s, so the range of 10 reaches 20 and covers the dummy
    // at 15.
    far->mark(2, 1, 1);
    EXPECT_THAT(find(query), ElementsAre(far.get()));
    // The search still starts at query.from. A spotter 900 away changes who is looking and so
    // cancels the camouflage, not the distances.
    query.me = put("Spotter", {0, 900, 0}).get();
    EXPECT_THAT(find(query), ElementsAre(hidden.get(), far.get()));
    run(1.1);
    EXPECT_THAT(find(query), ElementsAre(hidden.get()));
}

TEST_F(TargetSearchTest, PassesOverWhateverDoesNotFitAndGoesOn) {
    // The square shuts out the dummy at 9, although that is within the range of 10.
    world.setBounds(Polygon({{-8, -8}, {8, -8}, {8, 8}, {-8, 8}}));
    const auto behind = put("Dummy", {-3, 0, 0});
    put("Dummy", {2, 0, 0})->setHealth(0);
    put("Fortress", {2, 0, 0});
    put("Dummy", {9, 0, 0});
    const auto ahead = put("Chopper", {5, 0, 0});
    EXPECT_THAT(find(query), ElementsAre(behind.get(), ahead.get()));

    const auto with = [&](auto TargetQuery::*field, auto value) {
        // Changing a copy keeps one altered field from leaking into the next check.
        TargetQuery changed = query;
        changed.*field = value;
        return find(changed);
    };
    EXPECT_THAT(with(&TargetQuery::onlyForward, true), ElementsAre(ahead.get()));
    EXPECT_THAT(with(&TargetQuery::onlyBack, true), ElementsAre(behind.get()));
    EXPECT_THAT(with(&TargetQuery::onlyAir, true), ElementsAre(ahead.get()));
    // The dummy stands at a distance of exactly 3 and drops out, so minRange itself does not count
    // as far enough.
    EXPECT_THAT(with(&TargetQuery::minRange, 3.0), ElementsAre(ahead.get()));
    EXPECT_THAT(with(&TargetQuery::side, Side::Defender), ElementsAre());
}

TEST_F(TargetSearchTest, PrefersTheBestMatchedArmourAndBreaksTiesEvenly) {
    put("Dummy");
    std::map<Unit*, int> chosen;
    for (int i = 0; i < 3; ++i)
        put("Plated");
    for (int i = 0; i < 3000; ++i)
        ++chosen[world.search().searchTarget(query)];
    // Choosing the unarmoured dummy, or no target, would add another key.
    EXPECT_THAT(chosen, testing::SizeIs(3));
    for (const auto& [unit, times] : chosen)
        EXPECT_NEAR(times, 1000, 100);
}

TEST_F(TargetSearchTest, AShotCanHitArmourThatNoWeaponWouldAimAt) {
    const auto fortress = put("Fortress", {5, 0, 0});
    EXPECT_THAT(find(query), ElementsAre());
    EXPECT_THAT(world.search().searchVictims({5, 0, 0}, 1, 0.2, false), ElementsAre(fortress.get()));
    EXPECT_THAT(world.search().searchVictims({5, 0, 0}, 1, 0.19, false), ElementsAre());
}

} // namespace
} // namespace world
