/*
 * Puts a finished run into the progress state, opens a closing dialog on it and lets simulated
 * time pass until its figures and icons have come to rest. The dialogs read the state when they
 * open, so it has to be filled beforehand. Opening one also has effects outside the dialog: it
 * sets the music, and after a survival run it stores the record.
 */
#include "dialogs/DialogsFixture.h"
#include "dialogs/gameover/FormLose.h"
#include "dialogs/gameover/FormSummary.h"
#include "dialogs/gameover/FormWin.h"
#include "dialogs/gameover/Medals.h"
#include "media/pictures/GraphicTools.h"

namespace dialogs {
namespace {

using media::MusicMode;
using testing::ElementsAre;

// In seconds of simulated time; long enough for the counters and for three icons, while thirty
// icons need more.
constexpr double UNTIL_ALL_RESTS = 4;

class GameOverTest : public DialogsFixture {
protected:
    // The order counts: the mode is chosen first, then its old record is set, and only then does
    // the run end with its own time.
    void endSurvival(double seconds, int record, int stars = 0) {
        state.setDefault({.type = levels::Category::Challenge, .mode = "Viper"});
        state.UpdateRecord(record);
        state.RegisterEvent(progress::event::GameOver{.stars = stars, .elapsed = seconds});
    }

    static std::vector<double> placesOf(const Medals& row) {
        std::vector<double> places;
        for (const auto& medal : row.children())
            places.push_back(medal->x());
        return places;
    }
};

TEST_F(GameOverTest, VictoryCountsUpToTheRunsFigures) {
    state.getState() = {
        .money = 1520, .infantrykills = 77, .timeplay = 3700, .stars = 3, .guard = 18, .defaultguard = 20};
    auto& dialog = open<FormWin>();
    advance(1);
    // After one second the figures are still at zero, so the count starts later than the dialog.
    EXPECT_EQ(textOf("PLAYTIME"), "00:00");
    EXPECT_EQ(textOf("EMONEY"), "$0");
    advance(UNTIL_ALL_RESTS);
    // Minutes are not carried into hours here: 3700 s is 61 * 60 + 40. The summary shows the same
    // time as 01:01:40.
    EXPECT_EQ(textOf("PLAYTIME"), "61:40");
    EXPECT_EQ(textOf("EMONEY"), "$1520");
    EXPECT_EQ(textOf("TARGETSAVE"), "18/20");
    EXPECT_EQ(textOf("INFANTRY_KILLS"), "77");
    EXPECT_EQ(textOf("DEATHS"), "0");
    EXPECT_EQ(music.state(), MusicMode::Win);

    std::string choices;
    dialog.listen(dialog.restartClick, [&] { choices += "restart "; });
    dialog.listen(dialog.menuClick, [&] { choices += "menu"; });
    click("btnrestart");
    click("btncontinue");
    EXPECT_EQ(choices, "restart menu");
}

TEST_F(GameOverTest, AchievementsFlyInOneByOneAndStayCentred) {
    state.getState().achievements = {11, 12, 21};
    auto& dialog = open<FormWin>();
    advance(0.6);
    EXPECT_TRUE(find("aIco0"));
    EXPECT_FALSE(find("aIco1"));
    advance(UNTIL_ALL_RESTS);
    // Left edges relative to the middle of the 800 wide stage, 37 apart. Icons 32 wide then span
    // -53 to 53, which is centred.
    for (const auto& [name, left] : {std::pair{"aIco0", -53}, {"aIco1", -16}, {"aIco2", 21}})
        EXPECT_NEAR(get(name).stageBounds().x, 400 + left, 0.01);
    // The first dialog has an aIco0 too, so it must go before the crowded one is searched.
    dialog.removeFromParent();

    state.getState().achievements.assign(30, 11);
    // Thirty icons at the spacing of three would be over 1000 wide, so they have to move closer
    // together to stay in the frame.
    const auto& crowded = open<FormWin>();
    advance(20);
    EXPECT_LT(get("aIco29").stageBounds().right(), crowded.frame().right());
}

TEST_F(GameOverTest, MedalsSpreadAsEachOneArrives) {
    auto& row = open<Medals>(7, data::DIFFICULTY_HARD);
    advance(1.2);
    // The medals exist from the start but share one place, and those still to come are
    // transparent.
    EXPECT_THAT(placesOf(row), ElementsAre(0, 0, 0));
    EXPECT_DOUBLE_EQ(row.childAt(0).alpha(), 0.9);
    EXPECT_EQ(row.childAt(1).alpha(), 0);
    advance(0.7);
    // Each arrival makes room: two medals stand at -35 and 35, then move out to -70 and 70 while
    // the third takes the middle.
    EXPECT_THAT(placesOf(row), ElementsAre(-35, 35, 0));
    advance(0.7);
    EXPECT_THAT(placesOf(row), ElementsAre(-70, 70, 0));
    EXPECT_EQ(row.childAt(2).tint(), media::GraphicTools::COLOR_GOLD);
    EXPECT_EQ(open<Medals>(0, data::DIFFICULTY_EASY).numChildren(), 1U);
}

TEST_F(GameOverTest, TheSummaryStoresOnlyABetterTime) {
    // Longer is better, and fractions are dropped before comparing: 3700.6 is stored as 3700,
    // 250.3 does not beat 300, and 100.4 becomes 100, which equals the old record and still counts
    // as a new one.
    const struct {
        double seconds;
        int before, after;
        bool isRecord;
        std::string_view time, record;
    } runs[] = {
        {3700.6, 0, 3700, true, "01:01:40", "01:01:40"},
        {250.3, 300, 300, false, "00:04:10", "00:05:00"},
        {100.4, 100, 100, true, "00:01:40", "00:01:40"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.seconds);
        endSurvival(run.seconds, run.before);
        auto& dialog = open<FormSummary>();
        // Checked before any time passes, because the record is stored on opening and not at the
        // end of the animation.
        EXPECT_EQ(state.getChallenge("Viper"), run.after);
        advance(UNTIL_ALL_RESTS);
        EXPECT_EQ(textOf("title"), data::Resources::getText(run.isRecord ? "NEWRECORD" : "RECORD_STOOD"));
        EXPECT_EQ(textOf("PLAYTIME"), run.time);
        EXPECT_EQ(textOf("record"), run.record);
        EXPECT_EQ(find("logo") != nullptr, run.isRecord);
        EXPECT_EQ(music.state(), run.isRecord ? MusicMode::Win : MusicMode::Lose);
        dialog.removeFromParent();
    }
}

TEST_F(GameOverTest, AWonSurvivalRunStoresItsRecordToo) {
    endSurvival(900.5, 300, 3);
    open<FormWin>();
    EXPECT_EQ(state.getChallenge("Viper"), 900);
    // The challenge win must not mark a map of the story as won.
    EXPECT_FALSE(state.getMapStory(0).isWon());
}

TEST_F(GameOverTest, DefeatOffersTheDifficultyForTheNextBriefing) {
    state.setLastDifficulty(1);
    auto& dialog = open<FormLose>();
    EXPECT_EQ(music.state(), MusicMode::Lose);
    EXPECT_EQ(textOf("difficulty"), data::Resources::getText("NORMAL"));
    click("selected");
    // Gives the list of choices time to open before one of them is clicked.
    advance(1);
    click("opt2");
    EXPECT_EQ(state.lastDifficulty(), 2);

    bool quit = false;
    dialog.listen(dialog.menuClick, [&] { quit = true; });
    click("btnquit");
    EXPECT_TRUE(quit);
}

} // namespace
} // namespace dialogs
