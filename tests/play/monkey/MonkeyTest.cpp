/*
 * Lets a Monkey play the whole game, once with mouse and once with touch settings. The actions are
 * split into rounds: each starts by rewriting the save slots and ends with the way back to the
 * title screen. An uncaught error stops the run at the action that caused it, and a missing way
 * out leaves a screenshot. The tally is judged only after the last round.
 */
#include "play/monkey/Monkey.h"

#include "progress/Save.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace play {
namespace {

constexpr int ACTIONS_PER_ROUND = 2000;
constexpr int SHORT_RUN_ACTIONS = 3 * ACTIONS_PER_ROUND;

int numberFromEnvironment(const char* name, int fallback) {
    // An unset variable gives the fallback; text that does not start with a number makes stoi
    // throw.
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

/// Slot 0 is a new game, with the tutorial; slot 1 is halfway through; slot 2 has everything open.
void prepareSlots() {
    auto& save = progress::Save::getInstance();
    for (int slot = 0; slot < progress::Save::SLOT_COUNT; ++slot) {
        progress::SlotData record = save.format().newSlot();
        // The product comes before the division: with 16 maps the bounds are 0, 8 and 16. Dividing
        // the slot first would leave slot 1 without a win.
        for (std::size_t level = 0; level < record.maps.size() * slot / 2; ++level) {
            record.maps[level].addWin(progress::MAX_STARS, data::DIFFICULTY_NORMAL);
            record.difficulty[level] = data::DIFFICULTY_NORMAL;
            // Both fields end up with the same sum.
            record.stars = record.totalstars += progress::MAX_STARS;
            record.newgame = false;
        }
        save.setslotInfo(slot, record);
    }
}

using RandomPlay = testing::TestWithParam<bool>;

// For a long run, set ROADHOLD_MONKEY_ACTIONS and ROADHOLD_MONKEY_SEED, best in the sanitize build.
TEST_P(RandomPlay, BreaksNothingAndNeverGetsStuck) {
    const bool touch = GetParam();
    const int actions = numberFromEnvironment("ROADHOLD_MONKEY_ACTIONS", SHORT_RUN_ACTIONS);
    const int seed = numberFromEnvironment("ROADHOLD_MONKEY_SEED", 1);
    support::GameHarness game({.pixelWidth = touch ? 800 : 1280,
                               .pixelHeight = touch ? 480 : 800,
                               .audio = touch ? platform::AudioOutput::Loopback : platform::AudioOutput::None,
                               .touch = touch});
    game.options.battleSeed = seed;
    game.start();
    // Seed 1 gives 2 for the mouse and 3 for touch, so no two pairs of seed and mode share a
    // random sequence.
    Monkey monkey(game, 2 * seed + (touch ? 1 : 0));

    for (int done = 0; done < actions;) {
        prepareSlots();
        // The last round is cut short when the number of actions is no multiple of 2000.
        for (const int end = std::min(done + ACTIONS_PER_ROUND, actions); done < end; ++done) {
            monkey.act();
            ASSERT_THAT(game.uncaughtErrors, testing::IsEmpty()) << "at action " << done;
        }
        if (!monkey.returnToTitle()) {
            game.saveScreenshot(fmt::format("{}/stuck-{}.png", BUILD_DIR, seed));
            FAIL() << "no way out after action " << done << ": see the picture in " << BUILD_DIR;
        }
    }

    const Monkey::Tally& tally = monkey.tally();
    fmt::print("{} actions, {} battles ({} won, {} lost), {} frames drawn, {} contexts lost\nTapped: {}\n", actions,
               tally.battles, tally.wins, tally.defeats, tally.framesDrawn, tally.contextsLost,
               fmt::join(tally.tapped, " "));
    EXPECT_GT(tally.battles, 0);
    EXPECT_THAT(tally.tapped, testing::Not(testing::Contains("loadFailure")));
    EXPECT_THAT(game.missingContent(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Monkey, RandomPlay, testing::Bool(),
                         [](const auto& variant) { return variant.param ? "Touch" : "Mouse"; });

} // namespace
} // namespace play
