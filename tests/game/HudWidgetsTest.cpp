/*
 * Checks the dial, the strike button, the enemy tips and the figures of the recon tooltip. The
 * widgets are put into the trees of a media fixture, whose clock the tests move by hand, and are
 * then read back through their children. The tooltip takes its figures from the tables and from
 * the skills applied to the shared game state.
 */
#include "data/Resources.h"
#include "game/hud/Dial.h"
#include "game/notices/NewEnemyTip.h"
#include "game/strikes/ButtonHelper.h"
#include "game/tooltips/InteligenceTooltip.h"
#include "progress/GameState.h"
#include "support/media/MediaFixture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(Dial, LightsEveryTickThatProgressHasPassed) {
    support::MediaFixture media;
    auto& dial = media.gpuTree().add<Dial>(Dial::Look{"dovrel-progress", 0.5, 18, 0.08});
    const auto litAt = [&](double progress) {
        dial.setProgress(progress);
        return std::ranges::count_if(dial.children(), [](const auto& tick) { return tick->visible(); });
    };

    // A tick that has only begun is lit whole: half of 79 is 39.5 and lights 40, and 0.001 already
    // lights one. One dial serves all cases, so the later ones also check that ticks go out again.
    for (const auto& [progress, ticks] : {std::pair{0.0, 0}, {0.001, 1}, {1.0, 79}, {0.5, 40}, {-1.0, 0}})
        EXPECT_EQ(litAt(progress), ticks) << progress;
}

TEST(ButtonHelper, TheDiscBlinksAndThenStaysRedUntilTheAircraftIsReplaced) {
    // Progress runs through red, off and red again within the first tenth, and the disc is clear
    // only at 1.
    for (const auto& [spawnReady, red] :
         {std::pair{0.0, false}, {0.03, true}, {0.04, false}, {0.09, true}, {0.11, true}, {0.5, true}, {1.0, false}})
        EXPECT_EQ(ButtonHelper::isDiscRed(spawnReady), red) << spawnReady;
}

TEST(TipBox, HoldsTheNewestFourTipsForAMinuteOfPlay) {
    support::MediaFixture media;
    BattleState state;
    auto& box = media.vectorTree().add<TipBox>(state);
    // The fifth tip pushes out the first, so TerroristATV becomes child 0.
    for (const char* code : {"TerroristRebel", "TerroristATV", "TerroristH3", "TerroristM60", "TerroristT54"})
        box.show(code);

    // The battle is paused until here, and a tip's minute counts from play.
    state.set(State::Play);
    media.advance(59);
    ASSERT_EQ(box.numChildren(), 4);
    EXPECT_EQ(box.childAt(0).name(), "tipTerroristATV");
    EXPECT_DOUBLE_EQ(box.childAt(3).y(), 29 + 3 * 54);
    // Now 61.5 s have been played, and all four tips are gone.
    media.advance(2.5);
    EXPECT_EQ(box.numChildren(), 0);
}

TEST(TipBox, BringsEachTipInBelowTheOthersAndMovesThemUpInAFewTenthsOfASecond) {
    support::MediaFixture media;
    BattleState state;
    auto& box = media.vectorTree().add<TipBox>(state);
    for (const char* code : {"TerroristRebel", "TerroristATV", "TerroristH3", "TerroristM60"})
        box.show(code);
    // Lets the first four tips come to rest, so that the fifth alone sets things in motion. The
    // battle stays paused throughout, which does not stop the movement.
    media.advance(1);
    // A fifth pushes the first out: the second moves up from 29 + 54 to 29 in 0.3 s, easing out by the cube, and the
    // fifth comes in under the three others at 3.5 x 58, growing from nothing in 0.3 s with an overshoot.
    box.show("TerroristT54");
    // The first tip has already left the list, so the second is child 0 at once.
    const display::DisplayObject& second = box.childAt(0);
    const display::DisplayObject& fifth = box.childAt(3);
    EXPECT_DOUBLE_EQ(fifth.x(), 25);
    EXPECT_DOUBLE_EQ(fifth.y(), 203);
    EXPECT_DOUBLE_EQ(fifth.scaleX(), 0);
    media.advance(0.15);
    // Halfway through 0.3 s the cube leaves 0.125 of the way: 83 - 54 x 0.875 = 35.75.
    EXPECT_NEAR(second.y(), 83 - 54 * (1 - 0.5 * 0.5 * 0.5), 0.01);
    // About 1.088, so the tip is already larger than its final size.
    EXPECT_NEAR(fifth.scaleX(), 1 + 2.70158 * -0.125 + 1.70158 * 0.25, 0.001);
    media.advance(0.15);
    EXPECT_DOUBLE_EQ(second.y(), 29);
    EXPECT_DOUBLE_EQ(fifth.y(), 29 + 3 * 54);
    EXPECT_DOUBLE_EQ(fifth.scaleX(), 1);
}

TEST(InteligenceTooltip, CorrectedValuesCarryTheSkillsInWholeHundredths) {
    support::MediaFixture media;
    const data::Tables& tables = data::Resources::getInstance().tables();
    const auto figures = [](int item, bool corrected) {
        std::map<std::string_view, double> byTitle;
        const InteligenceInfo info = InteligenceTooltip::getInfo(item, corrected);
        for (const auto& [title, value] : info.sections.front().rows)
            byTitle[title] = value;
        return byTitle;
    };

    // Without skills, a table value of two decimals must come out as it stands, however it is held in binary.
    for (const int item : {300, 310, 320, 330, 340, 350})
        for (const char* title : {"DRADIUS", "DTIME", "DVIS", "DVULN"})
            EXPECT_EQ(figures(item, true).at(title), figures(item, false).at(title)) << item << title;

    progress::SkillTree tree;
    const data::SkillInfo& range = *tables.findSkill("RANGE", data::NET_RECON);
    const data::SkillInfo& reload = *tables.findSkill("RELOADTIMELIVE", data::NET_RECON);
    tree.setSkill(range, 1);
    tree.setSkill(reload, 1);
    // Changes the shared game state, so the comparison without skills has to come before it.
    progress::GameState::getInstance().applySkills(tree, 0);
    // The radius grows by the factor of its skill, while the frequency is divided by the reload
    // factor. The tolerance allows for the step of one hundredth.
    EXPECT_NEAR(figures(300, true).at("DRADIUS"), figures(300, false).at("DRADIUS") * range.value, 0.01);
    EXPECT_NEAR(figures(300, true).at("DFREQ"), figures(300, false).at("DFREQ") / reload.value, 0.01);
}

} // namespace
} // namespace game
