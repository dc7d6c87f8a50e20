/*
 * Covers the briefing from the choice of a tile to the launch request, and the typewriter that
 * reveals text key by key. The briefing tests win the story levels, open a tile through the map
 * and read the requests that the map's launch signal delivers to the fixture. The typewriter tests
 * need no menus: they feed time to a seeded typewriter and compare its pages with the source text.
 */
#include "base/Utf8.h"
#include "screens/MenuFixture.h"
#include "screens/briefing/Typewriter.h"

namespace screens {
namespace {

using progress::initialGamestate;

class BriefingTest : public testing::Test, public MenuFixture {
protected:
    // Winning 16 levels first unlocks the story and survival tiles alike. The listener is attached
    // before the briefing opens, so each launch made through it lands in `requests`.
    ScreenLevels& brief(std::string_view page, std::string_view tile) {
        winUpTo(16);
        ScreenLevels& map = openMap();
        map.listen(map.launchClick, [this](const initialGamestate& request) { requests.push_back(request); });
        go(page);
        go(tile);
        return map;
    }

    std::vector<initialGamestate> requests;
};

TEST_F(BriefingTest, LaunchesOnceAtTheChosenDifficultyAndGivesWayToTheBattle) {
    // Tiles count from 1 and the catalogue from 0, so tile 5 is mission 4 here and in the request.
    ScreenLevels& map = brief("page0", "lvlpreview5");
    click("selected");
    click("opt2");
    EXPECT_EQ(textOf("description"), catalogue.getMissionDesc(4));

    // The first click does not settle, so the second arrives while the launch is still under way
    // and must add no request.
    click("btnlaunch");
    go("btnlaunch");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].levelnumber, 4);
    EXPECT_EQ(requests[0].difficulty, data::DIFFICULTY_HARD);
    EXPECT_TRUE(shows("loading"));

    map.gameStarted.emit();
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(find("btnlaunch"), nullptr);
}

TEST_F(BriefingTest, AFailedLaunchGivesTheButtonsBack) {
    ScreenLevels& map = brief("page0", "lvlpreview1");
    // Fails the launch from within the launch signal itself. The recording listener from `brief`
    // stays attached, so two presses leave two requests only if the button works again after the
    // first failure.
    map.listen(map.launchClick, [&] { map.launchFailed.emit(); });
    go("btnlaunch");
    go("btnlaunch");
    EXPECT_EQ(requests.size(), 2);
    EXPECT_FALSE(shows("loading"));
    go("btnBack");
    EXPECT_TRUE(shows("gameselector"));
}

TEST_F(BriefingTest, AStoredDifficultyOutOfRangeIsBroughtIntoRange) {
    progress::SlotData& slot = save.getslotInfo(0);
    slot.playdifficulty = 9;
    // The trip through the save format is what brings 9 down to the hardest difficulty. `slot` is
    // a reference, so the assignment puts the result back into the save that the briefing reads.
    slot = save.format().read(save.format().write(slot));
    brief("page0", "lvlpreview1");
    go("btnlaunch");
    EXPECT_EQ(requests.at(0).difficulty, data::DIFFICULTY_HARD);
}

TEST_F(BriefingTest, ASurvivalLevelShowsItsRecordAndIsAlwaysPlayedAtNormal) {
    // The record has to be in the slot before the briefing opens. 61 seconds read as one minute
    // and one second.
    save.getslotInfo(0).challenges[catalogue.getMode(1)] = 61;
    brief("page2", "addonpreview2");
    EXPECT_EQ(textOf("record"), "00:01:01");
    go("btnlaunch");
    EXPECT_EQ(requests.at(0).levelnumber, 1);
    EXPECT_EQ(requests.at(0).difficulty, data::DIFFICULTY_NORMAL);
    EXPECT_EQ(requests.at(0).type, initialGamestate::Type::Challenge);
}

TEST(TypewriterTest, TypesWholeCharactersAndPutsEachSlipRightAtOnce) {
    std::string text;
    for (int copy = 0; copy < 20; ++copy)
        text += "Дорога — a waif of a road. ";
    base::Random random(7);
    Typewriter typewriter(text, random);

    int slips = 0;
    bool slipped = false;
    for (typewriter.advance(1); !typewriter.finished(); typewriter.advance(1)) {
        const std::string page = typewriter.shown();
        // Counted in characters, because the Cyrillic letters and the dash take several bytes
        // each. The 1 taken off is the cursor that ends an unfinished page.
        const std::size_t typed = base::utf8::length(page) - 1;
        // All but the newest letter must match the text, so a slip may stand for one page and has
        // to be gone from the next.
        ASSERT_TRUE(text.starts_with(base::utf8::prefix(page, typed - 1)));
        const bool isSlip = base::utf8::prefix(page, typed) != base::utf8::prefix(text, typed);
        ASSERT_FALSE(slipped && isSlip);
        slipped = isSlip;
        slips += slipped ? 1 : 0;
    }
    // Without a slip in this seeded run, the checks in the loop would have proved nothing about
    // corrections.
    EXPECT_GT(slips, 0);
    EXPECT_EQ(typewriter.shown(), text);

    Typewriter empty("");
    empty.advance(1);
    EXPECT_EQ(empty.shown(), "");
}

TEST(TypewriterTest, StrikesTheFirstKeyAfterThreeTwentiethsOfASecondAndEachNextWithinATwentieth) {
    // "b" never slips, so every key struck adds one letter.
    base::Random random(3);
    Typewriter typewriter(std::string(400, 'b'), random);
    // The two steps add up to 0.149 s and then 0.151 s, one on each side of the 0.15 s before the
    // first key.
    typewriter.advance(0.149);
    EXPECT_EQ(typewriter.shown(), "_");
    typewriter.advance(0.002);
    EXPECT_EQ(typewriter.shown(), "b_");

    constexpr double TICK = 0.001;
    double longest = 0;
    double since = 0;
    for (std::size_t shown = typewriter.shown().size(); !typewriter.finished();) {
        typewriter.advance(TICK);
        since += TICK;
        // A key struck shows as a change in length, which works because the text is plain one-byte
        // letters.
        if (typewriter.shown().size() != shown) {
            longest = std::max(longest, since);
            since = 0;
            shown = typewriter.shown().size();
        }
    }
    // The longest of about 400 waits drawn from 0 to 0.05 s, each run out a thousandth of a second at a time.
    EXPECT_LE(longest, 0.05 + TICK + 1e-9);
    // Guards against waits drawn from too narrow a range. If 400 draws are spread evenly up to
    // 0.05 s, the chance that none passes 0.045 s is 0.9 to the power 400, practically nil.
    EXPECT_GT(longest, 0.045);
}

TEST(TypewriterTest, SlipsOnOneLetterInTenOfTheTableButNeverOnTheLastTwo) {
    constexpr std::size_t LETTERS = 5000;
    base::Random random(11);
    Typewriter typewriter(std::string(LETTERS, 'a'), random);
    int slips = 0;
    for (typewriter.advance(1); !typewriter.finished(); typewriter.advance(1))
        slips += typewriter.shown().ends_with("a_") ? 0 : 1;
    // The tolerance admits 450 to 550 slips in 5000 letters.
    EXPECT_NEAR(slips / static_cast<double>(LETTERS), 0.1, 0.01);

    // Slips by the place of the letter in a text of three, over many texts.
    std::array<int, 3> slipsAt{};
    // A fresh seed for each text varies where the slips fall. At one in ten, about 40 of the 400
    // first letters should slip, and the other two places would collect about 80 if they could
    // slip too.
    for (int seed = 0; seed < 400; ++seed) {
        base::Random each(seed);
        Typewriter brief("aaa", each);
        for (brief.advance(1); !brief.finished(); brief.advance(1))
            if (const std::string page = brief.shown(); !page.ends_with("a_"))
                ++slipsAt.at(page.size() - 2);
    }
    EXPECT_GT(slipsAt[0], 0);
    EXPECT_EQ(slipsAt[1] + slipsAt[2], 0);
}

} // namespace
} // namespace screens
