#include "base/Utf8.h"
#include "screens/MenuFixture.h"
#include "screens/briefing/Typewriter.h"

namespace screens {
namespace {

using progress::initialGamestate;

class BriefingTest : public testing::Test, public MenuFixture {
protected:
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
    ScreenLevels& map = brief("page0", "lvlpreview5");
    click("selected");
    click("opt2");
    EXPECT_EQ(textOf("description"), catalogue.getMissionDesc(4));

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
    slot = save.format().read(save.format().write(slot));
    brief("page0", "lvlpreview1");
    go("btnlaunch");
    EXPECT_EQ(requests.at(0).difficulty, data::DIFFICULTY_HARD);
}

TEST_F(BriefingTest, ASurvivalLevelShowsItsRecordAndIsAlwaysPlayedAtNormal) {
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
        const std::size_t typed = base::utf8::length(page) - 1;
        ASSERT_TRUE(text.starts_with(base::utf8::prefix(page, typed - 1)));
        const bool isSlip = base::utf8::prefix(page, typed) != base::utf8::prefix(text, typed);
        ASSERT_FALSE(slipped && isSlip);
        slipped = isSlip;
        slips += slipped ? 1 : 0;
    }
    EXPECT_GT(slips, 0);
    EXPECT_EQ(typewriter.shown(), text);

    Typewriter empty("");
    empty.advance(1);
    EXPECT_EQ(empty.shown(), "");
}

} // namespace
} // namespace screens
