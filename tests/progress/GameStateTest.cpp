/*
 * Tests how events of a run turn into stars, records, achievements and slot data. Most tests call
 * setDefault() to begin a run, feed events through RegisterEvent() and read the outcome from the
 * state, the slot or the achievements. Further tests cover skills and screens per slot, the delay
 * of quality steps and the frame counter. Times are passed in as numbers, so no test has to wait.
 */
#include "base/Error.h"
#include "progress/FpsCounter.h"
#include "support/headless/ProgressServices.h"

#include <gmock/gmock.h>

#include <cmath>

namespace progress {
namespace {

using testing::ElementsAre;
using enum AchievementGroup;

class GameStateTest : public testing::Test, protected support::ProgressServices {
protected:
    // Plays one whole run: setDefault() begins it and GameOver books its result.
    void win(int level, int difficulty, int stars) {
        state.setDefault({.levelnumber = level, .difficulty = difficulty});
        state.RegisterEvent(event::GameOver{.stars = stars});
    }

    // A reference, so it follows the state. Events of one run add to the list, and a new run
    // starts it afresh.
    const std::vector<int>& listed = state.getState().achievements;
    Achievements& achievements = Achievements::getInstance();
};

TEST_F(GameStateTest, OnlyANewBestBringsStars) {
    EXPECT_FALSE(state.isMapAvaiableToPlay(1));
    // The digits of the code, from the right, belong to difficulties 0 to 3. A win raises its own
    // digit and those of the easier ones, and none ever falls: 222 and then 3 stars on difficulty
    // 1 give 233. Stars are added only for a better best, here 2 and then 1, which makes 3 in
    // total.
    for (const auto [difficulty, stars, code, added] :
         {std::array{2, 2, 222, 2}, {1, 3, 233, 1}, {2, 3, 333, 0}, {3, 3, 3333, 0}, {1, 1, 3333, 0}}) {
        win(0, difficulty, stars);
        EXPECT_EQ(state.getMapStory(0).code(), static_cast<unsigned>(code));
        EXPECT_EQ(state.getState().addedStars, added);
    }
    EXPECT_EQ(state.gettotalStars(), 3);
    EXPECT_EQ(state.getInfo().difficulty[0], 3);
    EXPECT_TRUE(state.isMapAvaiableToPlay(1));
    // Counts from 1, so with only level 0 won the answer is 2.
    EXPECT_EQ(state.getNextUncompleteLevel(), 2);
    // Difficulty 4 is out of range, and the refused win must leave the stars as they were.
    EXPECT_THROW(win(1, 4, 3), base::Error);
    EXPECT_EQ(state.gettotalStars(), 3);
}

TEST_F(GameStateTest, FinishingTheStoryWinsTheTiersUpToItsEasiestWin) {
    for (int level = 0; level < 15; ++level)
        win(level, 3, 3);
    // One win on difficulty 2 among 15 on difficulty 3 holds the result at the second tier.
    // Winning that level again on 3 adds only 183, as the lower tiers are already held.
    win(15, 2, 1);
    EXPECT_THAT(listed, ElementsAre(181, 182));
    win(15, 3, 1);
    EXPECT_THAT(listed, ElementsAre(183));
    EXPECT_EQ(state.getNextUncompleteLevel(), 17);
}

TEST_F(GameStateTest, AWonSurvivalRunBooksNoStoryProgress) {
    state.setDefault({.levelnumber = 1, .type = initialGamestate::Type::Challenge, .mode = "Magnet"});
    state.UpdateRecord(90);
    state.RegisterEvent(event::GameOver{.stars = 3, .elapsed = 95.6});
    EXPECT_TRUE(state.getAddonTimeInfo().isRecord);
    EXPECT_EQ(state.gettotalStars(), 0);
    EXPECT_FALSE(state.getMapStory(1).isWon());
}

TEST_F(GameStateTest, OnlyARunLongerThanTheRecordIsANewRecord) {
    // A run that only equals the record has not beaten it.
    for (const auto& [elapsed, isRecord] : {std::pair{90.4, true}, {90.0, false}, {89.6, false}}) {
        // Each pass begins a new run and sets the record again, so no result carries over. Both
        // 90.4 and 89.6 would round to 90, so the fractions must count.
        state.setDefault({.levelnumber = 1, .type = initialGamestate::Type::Challenge, .mode = "Magnet"});
        state.UpdateRecord(90);
        state.RegisterEvent(event::GameOver{.stars = 0, .elapsed = elapsed});
        EXPECT_EQ(state.getAddonTimeInfo().isRecord, isRecord) << elapsed << " s against a record of 90 s";
    }
}

TEST_F(GameStateTest, ATestRunCountsButChangesNoSlot) {
    state.setDefault({.testlevel = true});
    state.RegisterEvent(Kills{.killed = 9, .acckey = 1, .tankkills = 9});
    state.RegisterEvent(event::Money{50});
    state.RegisterEvent(event::GameOver{.stars = 3});
    // The counter of the run goes up while the slot still equals a new one.
    EXPECT_EQ(state.getState().tankkills, 9);
    EXPECT_TRUE(state.getInfo() == save.format().newSlot());
}

TEST_F(GameStateTest, KillsWinTheirAchievementsInOrder) {
    state.RegisterEvent(Kills{.killed = 30, .acckey = -1});
    state.RegisterEvent(Kills{.killed = 7, .acckey = 2, .infantrykills = 7});
    EXPECT_THAT(listed, ElementsAre(11, 131));
    state.RegisterEvent(Kills{.killed = 10, .acckey = 0, .tankkills = 10});
    // The codes stand in the order in which they were won, not sorted: 161 comes before 132.
    EXPECT_THAT(listed, ElementsAre(11, 131, 161, 132, 133));
    EXPECT_EQ(achievements.getValue(AntiTankKill), 7);
    EXPECT_EQ(achievements.getValue(Stars), 0) << "a kill aimed by hand is no star";

    // Together these make 5000.1; cut to whole numbers first, they would make only 4999.
    state.RegisterEvent(event::Heal{2500.4});
    state.RegisterEvent(event::Heal{2499.7});
    for (int sweep = 0; sweep < 10; ++sweep)
        state.RegisterEvent(event::Detection{});
    EXPECT_EQ(listed.back(), 121);
    EXPECT_TRUE(achievements.isComplete(81));
}

TEST_F(GameStateTest, EveryAchievementIsNamedAndDescribed) {
    EXPECT_EQ(Achievements::total(), 88);
    EXPECT_EQ(Achievements::describe(172), "Spend 2 hours in battle");
    // A code beyond the last tier, 183, has no description.
    EXPECT_FALSE(Achievements::describe(184));
    for (const data::Locale locale : data::AVAILABLE_LOCALES) {
        globals.locale = locale;
        // None of the signs #, % and | may be left in a text, in any locale.
        for (const AchievementRule& rule : achievementRules())
            for (int tier = 1; tier <= rule.tierCount(); ++tier)
                EXPECT_THAT(Achievements::title(rule.code(tier)) + Achievements::describe(rule.code(tier)).value(),
                            testing::Not(testing::ContainsRegex("[#%|]")));
    }
}

TEST_F(GameStateTest, SkillsAndPagesBelongToTheSlot) {
    SkillTree tree;
    tree.setSkill(*resources.tables().findSkill("RANGE", 1), 5);
    state.applySkills(tree, 0);
    // The stored value belongs to the slot, while the one set next lasts only until the slot
    // changes: back in slot 0 the answer is 1, not 2. A screen never stored gives -1.
    state.storeScreenState("map", 1);
    state.setScreenState("map", 2);
    EXPECT_EQ(state.getSkill(data::Skill::Range, 1), 1.1);
    EXPECT_EQ(state.getSkill(data::Skill::Range, 2), 0);
    EXPECT_EQ(state.getScreenState("map"), 2);

    state.useSlot(1);
    EXPECT_EQ(state.getSkill(data::Skill::Range, 1), 0);
    EXPECT_EQ(state.getScreenState("map"), -1);
    state.useSlot(0);
    EXPECT_EQ(state.getScreenState("map"), 1);
}

TEST_F(GameStateTest, QualityStepsComeTwoSecondsAfterTheirArming) {
    settings.qualityUp(0);
    // The call at 10 arms the step, the one at 11 is too early, and the one at 12.5 takes the dust
    // away.
    settings.speedUp(10);
    settings.speedUp(11);
    EXPECT_TRUE(settings.dust);
    settings.speedUp(12.5);
    EXPECT_FALSE(settings.dust);

    settings.qualityUp(13);
    settings.speedUp(15.5);
    EXPECT_EQ(settings.maxIdenticalSounds(), 5) << "both directions share one arming";
    // Two pairs of calls, three seconds apart within each pair, undo the two steps down.
    for (const double now : {20, 23, 30, 33})
        settings.qualityUp(now);
    EXPECT_EQ(settings.maxIdenticalSounds(), 10);
    EXPECT_TRUE(settings.dust);
}

TEST(FpsCounter, AnswersOnceItsRingIsFull) {
    FpsCounter counter(4);
    for (const double now : {0.0, 0.1, 0.2, 0.3}) {
        counter.nextFrame(now);
        EXPECT_TRUE(std::isnan(counter.getFps()));
    }
    // A ring of 4 answers from the fifth time on: four frames in 0.4 seconds make 10 per second.
    counter.nextFrame(0.4);
    EXPECT_DOUBLE_EQ(counter.getFps(), 10);
}

} // namespace
} // namespace progress
