/*
 * Plays whole battles with scripted players to check that the campaign can be won, takes a fair
 * time and makes use of its items, enemies and skills. The fixture turns catalogue entries into
 * missions and notes what the players buy. The Runner tests take the outer way instead: they pass
 * options to run and read back one line of JSON for each battle. Seeds are fixed, so a result can
 * be repeated and two battles can be compared.
 */
#include "sim/Campaign.h"

#include "SmallLevel.h"
#include "base/Error.h"
#include "base/Files.h"
#include "data/JsonReader.h"
#include "sim/Battle.h"
#include "sim/Runner.h"
#include "support/headless/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace sim {
namespace {

// Shared by the campaign battles and their players, so that differences come from the mission, the
// player or the difficulty.
constexpr int SEED = 1;
constexpr double MINUTE = 60;

class CampaignTest : public testing::Test {
protected:
    // Keeps the order of the catalogue, which the test of unlocked items relies on to tell earlier
    // levels from later ones.
    [[nodiscard]] std::vector<Mission> missions(levels::Category category) const {
        std::vector<Mission> all;
        for (const auto& entry : campaign.catalogue().getLevelPool(category))
            all.push_back(campaign.mission(entry.id));
        return all;
    }

    /// Notes the items that the player buys.
    Outcome play(const Mission& mission, std::string_view player, int difficulty) {
        Battle battle(*mission.level, mission.contextFor(playerKind(player), difficulty, SEED));
        const auto note = [this](const world::LocationSituation& order) { bought.insert(order.newskill); };
        // Both signals feed the same set, so an item counts whether it was built anew or reached
        // by an upgrade.
        const std::array listeners{battle.world().build.connect(note), battle.world().upgrade.connect(note)};
        return battle.play(*playerKind(player).create(mission.level->LEVELCODE, SEED));
    }

    Campaign campaign;
    // Grows over all the battles of one test, so an item need be bought only once in the whole
    // campaign.
    std::set<int> bought;
};

TEST_F(CampaignTest, BringsInEveryEnemyAndPresentsEachItemWhenItIsUnlocked) {
    std::set<const data::UnitInfo*> enemies;
    std::set<int> unlocked;
    const auto story = missions(levels::Category::Levels);
    ASSERT_EQ(story.size(), 16U);
    for (const Mission& mission : story) {
        const levels::LevelDescription& level = mission.level->description();
        SCOPED_TRACE(level.fileName);
        std::vector<int> fresh;
        for (const int item : data::ITEM_CODES)
            if (std::ranges::count(level.lockedItems, item) == 0 && unlocked.insert(item).second)
                fresh.push_back(item);
        // The first level has nothing before it, so its presentation is not compared.
        if (mission.earlierLevels > 0) {
            EXPECT_THAT(level.towerPresentation, testing::UnorderedElementsAreArray(fresh));
        }
        for (const levels::WaveDescription& wave : level.waves) {
            // One hint among the spawns of a wave is enough, but no wave may go without.
            EXPECT_TRUE(std::ranges::any_of(wave.spawnInfo, &world::SpawnInfo::hasHint));
            for (const levels::GroupDescription& group : wave.groups)
                if (!group.convoy)
                    enemies.insert(group.unit);
        }
    }
    EXPECT_EQ(enemies.size(), 20U);
    EXPECT_EQ(unlocked.size(), data::ITEM_CODES.size());
}

TEST_F(CampaignTest, ThePlansWinEveryLevelInTimeAndUseEveryItemWhileIdlenessLoses) {
    for (const Mission& mission : missions(levels::Category::Levels)) {
        SCOPED_TRACE(mission.level->LEVELCODE);
        // Losing on the easiest setting shows that a level does not win itself.
        EXPECT_EQ(play(mission, "idle", data::DIFFICULTY_EASY).result, Result::Lose);
        for (const int difficulty : {data::DIFFICULTY_EASY, data::DIFFICULTY_NORMAL, data::DIFFICULTY_HARD}) {
            const Outcome outcome = play(mission, "plan", difficulty);
            EXPECT_EQ(outcome.result, Result::Win) << difficulty;
            // The limits apply to the time inside the battle, as the outcome reports it, and not
            // to how long the test runs.
            EXPECT_THAT(outcome.seconds, testing::AllOf(testing::Ge(4 * MINUTE), testing::Le(12 * MINUTE)));
        }
    }
    // The set is sorted and the matcher compares in order, so ITEM_CODES has to be ascending as
    // well as fully bought.
    EXPECT_THAT(bought, testing::ElementsAreArray(data::ITEM_CODES));
}

TEST_F(CampaignTest, ThePlansHoldTheSurvivalLevelsForTenToThirtyMinutes) {
    // Only the length of the battle counts here; whether it is won or lost is not checked.
    for (const Mission& mission : missions(levels::Category::Challenge))
        EXPECT_THAT(play(mission, "plan", data::DIFFICULTY_NORMAL).seconds,
                    testing::AllOf(testing::Ge(10 * MINUTE), testing::Le(30 * MINUTE)))
            << mission.level->LEVELCODE;
}

TEST_F(CampaignTest, ScriptedPlayersBuySkillsAsTheTreeAllows) {
    std::map<int, const data::SkillInfo*> topOfNet;
    for (const data::SkillInfo* skill : skillPurchases(campaign.tables(), 99)) {
        // Stores the new top of the net and returns the former one, which is null for the first
        // skill bought there.
        const data::SkillInfo* const below = std::exchange(topOfNet[skill->net], skill);
        // Rows are bought without gaps: the first skill of a net is in row 1, and one bought after
        // row 2 is in row 3.
        EXPECT_EQ(skill->row, below ? below->row + 1 : 1) << skill->name;
        const bool keepsToOneColumn = skill->net == data::NET_AIR_STRIKE || skill->net == data::NET_ARTILLERY;
        // The two strike nets must stay in the column they began with; the other nets may change
        // columns.
        EXPECT_TRUE(!below || !keepsToOneColumn || skill->column == below->column) << skill->name;
    }
    EXPECT_EQ(skillPurchases(campaign.tables(), 2).size(), 2U);
}

/// The skill and those that must be bought before it, without the skill itself unless `included`.
data::BoughtSkills treeUpTo(const data::Tables& tables, const data::SkillInfo& top, bool included) {
    data::BoughtSkills skills;
    // Takes one skill from each lower row. For a skill in row 3 that is one from row 1 and one
    // from row 2.
    for (int row = 1; row < top.row; ++row) {
        const data::SkillInfo* step = nullptr;
        for (const data::SkillInfo& skill : tables.getNetInfo(top.net))
            if (skill.row == row && (!step || skill.column == top.column))
                step = &skill;
        skills.add(*step);
    }
    if (included)
        skills.add(top);
    return skills;
}

TEST_F(CampaignTest, EverySkillChangesTheCourseOfTheLastBattle) {
    const Mission mission = campaign.mission("level016");
    // Plays the level with the given skills and returns its outcome with a sum over its course.
    // Cache, player and seed are the same for both sides, so a difference can come only from the
    // skills.
    const auto courseWith = [&](const data::BoughtSkills& skills) {
        Battle battle(*mission.level, {.tables = campaign.tables(), .skills = skills});
        world::World& world = battle.world();
        world.addCache(1500);
        const auto player = playerKind("plan").create("level016", SEED);
        double health = 0;
        for (; !battle.isOver(); battle.step(*player))
            for (const auto& unit : world.getUnits())
                health += unit->health();
        return std::pair(battle.outcome(), health);
    };
    // Both sides hold the skills of the lower rows, so each comparison isolates one skill.
    for (const data::SkillInfo& skill : campaign.tables().getGlobalSkills())
        EXPECT_NE(courseWith(treeUpTo(campaign.tables(), skill, true)),
                  courseWith(treeUpTo(campaign.tables(), skill, false)))
            << skill.name << " of net " << skill.net;
}

std::string outputOf(const RunOptions& options) {
    std::ostringstream output;
    run(options, output);
    return output.str();
}

TEST(Runner, ASeedGivesTheSameLineAloneOrAmongOthers) {
    const auto lines = [](int seed, int runs) {
        return outputOf({.level = "level006", .seed = seed, .runs = runs, .player = "casual"});
    };
    // Three runs from seed 7 use the seeds 7, 8 and 9. Each must print what it prints alone, so
    // nothing may carry over from one battle to the next.
    EXPECT_EQ(lines(7, 3), lines(7, 1) + lines(8, 1) + lines(9, 1));
    // The difficulty is not among the options given, so the 2 is the default.
    EXPECT_THAT(lines(7, 1), testing::MatchesRegex(R"(\{"level":"level006","difficulty":2,"seed":7,"result":"[a-z]+",)"
                                                   R"("stars":.,"lives":.+,"money":.+,"kills":.+,"seconds":.+\})"
                                                   "\n"));
}

/// Each battle of the runs, in the order of their seeds.
std::vector<nlohmann::json> outcomesOf(const RunOptions& options) {
    std::vector<nlohmann::json> outcomes;
    std::istringstream lines(outputOf(options));
    // Each line is a complete JSON object of its own; the output as a whole is not one document.
    for (std::string line; std::getline(lines, line);)
        outcomes.push_back(nlohmann::json::parse(line));
    return outcomes;
}

TEST(Runner, WhoDoesWhatTheTutorialAsksWinsTheFirstLevelOnRecruitWithHalfItsLivesOnEverySeed) {
    constexpr int FIRST_SEED = 1001;
    constexpr int SEEDS = 50;
    const RunOptions tutorial{.level = "level001",
                              .difficulty = data::DIFFICULTY_EASY,
                              .seed = FIRST_SEED,
                              .runs = SEEDS,
                              .player = "tutorial"};
    const auto guided = outcomesOf(tutorial);
    // Checked first, since a loop over an empty list would pass without testing anything.
    ASSERT_EQ(guided.size(), SEEDS);
    for (const nlohmann::json& outcome : guided) {
        EXPECT_EQ(outcome["result"], "win") << outcome;
        EXPECT_GE(outcome["lives"], 10) << outcome;
    }
    // Same level, difficulty and seeds, 1001 to 1050, with only the player exchanged, so the wins
    // above are due to what the tutorial asks.
    RunOptions idle = tutorial;
    idle.player = "idle";
    for (const nlohmann::json& outcome : outcomesOf(idle))
        EXPECT_EQ(outcome["result"], "lose") << outcome;
}

TEST(Runner, RunsALevelFileAsTheTestLevelAndRefusesABadOne) {
    const support::TemporaryDirectory folder;
    const std::string file = folder.path() / "level.json";
    base::writeFileAtomically(
        file, base::asBytes(support::patched(levels::SMALL_LEVEL, R"({"waves": [], "difficulty": 3})")));
    // Without waves there is nothing to lose to. The difficulty comes from the file and the seed
    // is the default of 1.
    EXPECT_THAT(outputOf({.levelFile = file}), testing::HasSubstr(R"("difficulty":3,"seed":1,"result":"win")"));
    // Overwrites the same file with the unpatched level, whose waves name units that only the
    // tests know.
    base::writeFileAtomically(file, base::asBytes(levels::SMALL_LEVEL));
    EXPECT_THROW(outputOf({.levelFile = file}), data::DataError) << "the game's tables lack the test units";
    EXPECT_THROW(outputOf({.level = "level017"}), base::Error);
}

} // namespace
} // namespace sim
