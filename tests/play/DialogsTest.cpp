/*
 * Tests how dialogs pause and resume a battle, and whether their texts and pictures are present
 * and fit. DialogsInBattleTest starts each case in a battle with nothing open, and compares the
 * game state before and after overlays come and go. DialogSweepTest opens the screens one after
 * another in every locale and at four window sizes, passing each through check(), which also saves
 * a screenshot.
 */
#include "data/GlobalVars.h"
#include "dialogs/FormAllowFB.h"
#include "dialogs/FormTowerPresentation.h"
#include "dialogs/FormUnitInfo.h"
#include "dialogs/ReloadLevelScreen.h"
#include "dialogs/gameover/FormLose.h"
#include "dialogs/gameover/FormSummary.h"
#include "dialogs/gameover/FormWin.h"
#include "dialogs/tutorial/TutorialPage.h"
#include "game/Game.h"
#include "levels/Level.h"
#include "progress/GameState.h"
#include "progress/Settings.h"
#include "support/TextFaults.h"
#include "support/game/GameHarness.h"
#include "world/World.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace dialogs {
namespace {

using game::State;
using testing::IsEmpty;

class DialogsInBattleTest : public testing::Test, protected support::GameHarness {
protected:
    DialogsInBattleTest() {
        launch({.levelnumber = 1});
        dismissOverlays();
    }

    static State state() { return game().state().get(); }
};

TEST_F(DialogsInBattleTest, ThePauseMenuGivesBackTheStateThatItFound) {
    // Both states are tried, since a menu that always resumed, or always stayed paused, would pass
    // with one of them.
    for (const State before : {State::Pause, State::Play}) {
        game().state().set(before);
        tap("btnconfig");
        EXPECT_EQ(state(), State::Pause);
        tap("btnresume");
        EXPECT_EQ(state(), before);
    }
}

TEST_F(DialogsInBattleTest, ThePauseMenuClosesTheRingMenuAndItsSwitchesActAtOnce) {
    tap("marker0");
    await("locationMenu");
    tap("btnconfig");
    EXPECT_FALSE(shows("locationMenu"));

    const auto& settings = progress::Settings::getInstance();
    // The order must match the numbers of the switcher buttons, because the loop flips the
    // expected entry at the index of the button it taps.
    const auto switches = [&] {
        return std::vector{settings.music(), settings.sfx(), settings.broadcast(), settings.dust, settings.tremor};
    };
    std::vector expected = switches();
    for (std::size_t index = 0; index < expected.size(); ++index) {
        tap(fmt::format("switcher{}", index));
        expected[index].flip();
        // Compares all five settings after each tap, so a switch that also changes another one is
        // caught.
        EXPECT_EQ(switches(), expected) << index;
    }
}

TEST_F(DialogsInBattleTest, OverlappingOverlaysHoldTheBattleUntilTheLastAndNeverUndoItsEnd) {
    tap("btnplay");
    auto& page = vectorTree().add<TutorialPage>(Lesson::Recon, game().state());
    auto& card = vectorTree().add<FormUnitInfo>("TerroristRebel");
    // The overlay opened first goes first. The card still holds the battle, so Space must not
    // start it; only the card's removal brings back Play.
    page.removeFromParent();
    pressKey(platform::Key::Space);
    EXPECT_EQ(state(), State::Pause);
    card.removeFromParent();
    EXPECT_EQ(state(), State::Play);

    vectorTree().add<FormUnitInfo>("TerroristRebel");
    // The battle ends while the card is open. Closing the card must not bring back the Play state
    // from before it.
    game().state().set(State::GameOver);
    tap("btnOK");
    EXPECT_EQ(state(), State::GameOver);
}

using Display = std::pair<int, int>;

/// Shows every dialog and tutorial screen over a battle, and leaves its picture in the build folder.
class DialogSweepTest : public testing::TestWithParam<std::tuple<data::Locale, Display>>,
                        protected support::GameHarness {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so the base class can already
    // take its window size from it.
    DialogSweepTest() : GameHarness({.pixelWidth = display().first, .pixelHeight = display().second}) {
        start();
        // Set before launch, so that the battle and its first tutorial page are built in this
        // language.
        data::GlobalVars::getInstance().locale = locale();
        launch({.levelnumber = 0});
    }

    static data::Locale locale() { return std::get<0>(GetParam()); }
    static Display display() { return std::get<1>(GetParam()); }

    void check(std::string_view view, double settlingSeconds = 4) {
        // Lets animations finish first, as texts are measured and the picture taken in whatever
        // state the screen is in then.
        advance(settlingSeconds);
        EXPECT_THAT(support::textFaults(*this), IsEmpty()) << view;
        EXPECT_THAT(missingContent(), IsEmpty()) << view;
        saveScreenshot(fmt::format(BUILD_DIR "/screenshots/dialogs/{}x{}-{}/{}.png", display().first, display().second,
                                   data::localeCode(locale()), view));
    }

    // The dialog must still be in the tree after check(), because it is removed through the
    // reference. Screens that are closed by a button use check() directly.
    template <class Dialog, class... Args>
    void checkDialog(std::string_view view, Args&&... args) {
        auto& dialog = vectorTree().add<Dialog>(std::forward<Args>(args)...);
        check(view);
        dialog.removeFromParent();
    }

    void sweepTutorial() {
        for (const std::string_view page : {"welcome", "earn", "guards"}) {
            check(page, 5.5);
            tap("NextButton");
        }
        check("deploy", 1);
        // Places the unit through the orders and not by the pointer, since only the look of the
        // next step matters here.
        game().orders().order(*game().world().getLocations().at(1), 100);
        check("play", 1);
        tap("btnplay");

        using enum levels::TutorialCue;
        const auto& cue = game().level().tutorialCue;
        // Cues are sent by hand, so the sweep need not wait for the battle to reach them.
        for (const auto hint : {ForcewavePresentation, Build3Tower})
            cue.emit(hint);
        check("hints", 1);
        game().orders().order(*game().world().getLocations().at(0), 100);
        advance(12);
        for (const auto& [page, lesson] : {std::pair{"recon", ReconPresentation},
                                           {"artillery", Helper2Presentation},
                                           {"jet", Helper1Presentation},
                                           {"health", HealthPresentation}}) {
            cue.emit(lesson);
            check(page);
            // Closes each page before the next cue, or the screenshots would show pages on top of
            // each other.
            tap("NextButton");
        }
    }

    void sweepCards() {
        checkDialog<FormUnitInfo>("enemy", "TerroristBTR40");
        // One item and two items give different layouts. The list {110, 210} yields the pictures
        // new2 and new2-card, the latter opened by Info110.
        for (const std::vector<int>& items : {std::vector{320}, {110, 210}}) {
            vectorTree().add<FormTowerPresentation>(items);
            check(fmt::format("new{}", items.size()));
            tap(fmt::format("Info{}", items.front()));
            check(fmt::format("new{}-card", items.size()));
            tap("btnOK");
        }
    }

    void sweepEndings() {
        auto& state = progress::GameState::getInstance();
        // Replaces the whole state, so nothing from the battle just played shows in the numbers.
        // The time of 754 seconds is 12 minutes 34 seconds, with four different digits.
        state.getState() = {.isaddon = true,
                            .mode = "Viper",
                            .money = 12450,
                            .airStrikes = 7,
                            .infantrykills = 318,
                            .vehiclekills = 42,
                            .timeplay = 754,
                            .achievements = {11, 21, 122},
                            .stars = 3,
                            .elapsed = 754,
                            .guard = 18,
                            .defaultguard = 20};
        checkDialog<FormSummary>("record");
        checkDialog<FormWin>("victory");
        // The first two endings have three achievements and an elapsed time equal to timeplay,
        // 754. The last two have none and 600 seconds, which shows the summary in another form.
        state.getState().achievements.clear();
        state.getState().elapsed = 600;
        checkDialog<FormSummary>("summary");
        checkDialog<FormLose>("defeat");
    }
};

TEST_P(DialogSweepTest, EveryTextAndPictureIsThereAndFits) {
    // Goes first, because launching the first level has already opened the welcome page that it
    // begins with.
    sweepTutorial();
    tap("btnconfig");
    check("pause");
    tap("btnresume");
    sweepCards();
    sweepEndings();
    checkDialog<FormAllowFB>("permission");
    checkDialog<ReloadLevelScreen>("reload");
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogSweepTest,
                         testing::Combine(testing::ValuesIn(data::AVAILABLE_LOCALES),
                                          testing::Values(Display{800, 500}, Display{1024, 768}, Display{1280, 800},
                                                          Display{1920, 1080})),
                         [](const auto& sweep) {
                             // Test names must be unique within the suite. Locale code and width
                             // are enough, as the four widths differ; the height is left out.
                             return fmt::format("{}{}", data::localeCode(std::get<0>(sweep.param)),
                                                std::get<1>(sweep.param).first);
                         });

} // namespace
} // namespace dialogs
