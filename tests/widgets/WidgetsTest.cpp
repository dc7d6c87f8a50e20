/*
 * Drives buttons, switches, drop-down lists and decorations on a stage without atlases, and checks
 * their sizes, their reports and their movement. Input goes in through clicks on an object, a name
 * or a point, and time through advance, whose calls add up within a test. Listeners collect what a
 * widget reports in a vector, so that both the values and their number are compared.
 */
#include "support/media/MediaFixture.h"
#include "widgets/buttons/Buttons.h"
#include "widgets/buttons/PanelSound.h"
#include "widgets/decorations/Flare.h"
#include "widgets/decorations/Loading.h"
#include "widgets/decorations/MainBackground.h"
#include "widgets/decorations/ProgressBar.h"
#include "widgets/decorations/Shining.h"
#include "widgets/inputs/Checkbox.h"
#include "widgets/inputs/ComboBox.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace widgets {
namespace {

using testing::ElementsAre;

struct WidgetsTest : testing::Test, support::MediaFixture {
    WidgetsTest() : MediaFixture({.atlases = false}) {}
};

TEST_F(WidgetsTest, AButtonKeepsItsSizeAndItsClicks) {
    // A caption too wide for the box shrinks the whole button on that axis, so that it keeps its size.
    auto& crowded = vectorTree().add<ButtonUpgrades>(1'234'567'890);
    EXPECT_EQ(crowded.label(), "Upgrades (1234567890)");
    EXPECT_LT(crowded.scaleX(), 1);
    EXPECT_EQ(crowded.scaleY(), 1);
    EXPECT_NEAR(crowded.bounds().width, 130, 1e-9);
    EXPECT_EQ(crowded.bounds().height, 32);
    crowded.removeFromParent();

    // A new caption is centred again between the icon and the right edge, and the scale stays.
    auto& button = vectorTree().add<ButtonUpgrades>(4);
    EXPECT_EQ(button.label(), "Upgrades (4)");
    EXPECT_EQ(button.scaleX(), 1);
    const auto* caption = button.findByName("caption");
    // Taken before the caption changes: the free space runs from the icon's right edge to the
    // button's right edge at 130, and its middle is where the new caption belongs.
    const double iconRight = button.findByName("icon")->bounds().right();
    button.Update("Upgrades");
    EXPECT_NEAR(caption->bounds().center().x, (iconRight + 130) / 2, 1e-9);
    EXPECT_EQ(button.bounds(), (display::Rect{0, 0, 130, 32}));
    EXPECT_THAT(textFaults(), testing::IsEmpty());

    std::vector<std::string> heard;
    button.onClick([&] { heard.emplace_back("button"); });
    vectorTree().onClick([&] { heard.emplace_back("container"); });
    // Listeners sit on the button, on its container and on the tree of the battlefield, so the
    // single entry expected below proves that a click on the button goes no further.
    gpuTree().on(display::Pointer::Down, [&](auto&) { heard.emplace_back("battlefield"); });
    click(button);
    EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(WidgetsTest, TheSoundPanelSwitchesTheRadioWithTheEffectsAndFollowsTheSettings) {
    vectorTree().add<PanelSound>();
    click("btnSound");
    // One click has to turn both settings off; either of them left on fails the check.
    EXPECT_FALSE(settings.sfx() || settings.broadcast());
    EXPECT_EQ(get("btnSound").alpha(), 0.5);
    click("btnSound");
    EXPECT_TRUE(settings.sfx() && settings.broadcast());

    // Changes the setting behind the panel's back: the button has to follow it without a click.
    settings.setMusic(false);
    EXPECT_EQ(get("btnMusic").alpha(), 0.5);
}

TEST_F(WidgetsTest, ASwitchReportsOnlyChanges) {
    auto& box = vectorTree().add<Checkbox>(true);
    std::vector<bool> reports;
    box.listen(box.valueChanged, [&](bool value) { reports.push_back(value); });
    // The box already holds this value, so the call must stay silent. The two clicks then give
    // false and true.
    box.setValue(true);
    click(box);
    click(box);
    EXPECT_THAT(reports, ElementsAre(false, true));
}

TEST_F(WidgetsTest, ADropDownStaysOpenUntilAnOptionIsChosen) {
    // No option has the value 7, so the first one is selected and the value reads 10.
    auto& box = vectorTree().add<ComboBox>(std::vector<ComboBox::Option>{{"One", 10}, {"Two", 20}}, 7);
    std::vector<int> reports;
    box.listen(box.changed, [&](int value) { reports.push_back(value); });
    EXPECT_EQ(box.value(), 10);

    click("selected");
    // A click away from the list does not close it.
    click(display::Point{400, 400});
    EXPECT_TRUE(box.opened());
    click("opt1");
    EXPECT_FALSE(box.opened());
    click("selected");
    // Choosing the option that is already selected is reported again, hence 20 twice.
    click("opt1");
    EXPECT_THAT(reports, ElementsAre(20, 20));
}

TEST_F(WidgetsTest, AFlarePassesAfterThreeSecondsAndThenAtItsInterval) {
    const auto& streak = vectorTree().add<Flare>(300, 200).childAt(0);
    // The waits add up to 2.9, 3.2, 8.2 and 8.6 s, so the first pass begins at about 3 s and the
    // next one roughly five seconds later.
    for (const auto& [seconds, passing] : {std::pair{2.9, false}, {0.3, true}, {5.0, false}, {0.4, true}}) {
        advance(seconds);
        EXPECT_EQ(streak.visible(), passing);
    }
}

TEST_F(WidgetsTest, ADropDownWidensForALongCaptionAndStartsOnTheFirstOptionWhenAskedForNone) {
    const std::string wide = "A caption far too wide for the usual cell";
    auto& box = vectorTree().add<ComboBox>(std::vector<ComboBox::Option>{{"One", 10}, {wide, 20}}, 5);
    EXPECT_EQ(box.value(), 10);
    const double width = std::trunc(media::SmartTextField(wide, "combobox").textWidth());
    // Makes sure that the caption really is too wide; with a narrower one the checks below would
    // not prove any widening.
    ASSERT_GT(width, 133);
    click("selected");
    // The closed cell and both options must share the new width, and the arrow moves out to its
    // right edge.
    for (const std::string_view cell : {"selected", "opt0", "opt1"})
        EXPECT_EQ(get(cell).width(), width) << cell;
    EXPECT_EQ(get("arrow").bounds().right(), width);
}

TEST_F(WidgetsTest, BackdropAndProgressBarTakeTheSizesTheyAreGiven) {
    auto& backdrop = vectorTree().add<MainBackground>(800, 500);
    backdrop.setWidth(580);
    backdrop.setHeight(350);
    EXPECT_EQ(backdrop.width(), 580);
    EXPECT_EQ(backdrop.height(), 350);
    const auto& picture = *backdrop.findByName("picture");
    // The picture is stretched on each axis separately, here by 0.725 and 0.7.
    EXPECT_DOUBLE_EQ(picture.scaleX(), 580.0 / 800);
    EXPECT_DOUBLE_EQ(picture.scaleY(), 350.0 / 500);

    // The bar is not clipped to its width, and draws nothing at 0.
    auto& bar = vectorTree().add<ProgressBar>(200, 4);
    for (const double progress : {0.0, 1.0, 1.2}) {
        bar.setProgress(progress);
        // At 1.2 the fill is 240 wide and the whole bar grows with it; at 0 the fill has no width,
        // but the bar still measures 200.
        EXPECT_NEAR(bar.bounds().width, std::max(200 * progress, 200.0), 1e-9) << progress;
        EXPECT_NEAR(bar.childAt(0).bounds().width, 200 * progress, 1e-9) << progress;
    }
    bar.setStatus("Loading...");
    // The status line sits 10 below the bar's height of 4.
    EXPECT_EQ(bar.childAt(1).y(), 4 + 10);
}

TEST_F(WidgetsTest, TheSpinnerTurnsOnceIn840MillisecondsAndOnlyOnTheStage) {
    auto& spinner = vectorTree().add<Loading>();
    const double start = spinner.rotation();
    // Time passes in whole frames, a little past each six steps.
    advance(0.43);
    // Six of the twelve steps take 420 ms and make half a turn. The remainder drops whole turns,
    // so a full turn counts as 0 further down.
    EXPECT_NEAR(std::remainder(spinner.rotation() - start, 2 * std::numbers::pi), std::numbers::pi, 1e-9);
    advance(0.43);
    EXPECT_NEAR(std::remainder(spinner.rotation() - start, 2 * std::numbers::pi), 0, 1e-9);
    const double shown = spinner.rotation();
    // The detached spinner is kept here so that it can still be read; time goes on, but it must
    // not turn.
    const auto offStage = vectorTree().detach(spinner);
    advance(0.5);
    EXPECT_EQ(offStage->rotation(), shown);
}

TEST_F(WidgetsTest, RaysFanOutFromTheTopDownBothSides) {
    auto& shining = vectorTree().add<Shining>();
    shining.setRotationPhase(0.5);
    const auto rays = shining.findAll<display::Container>().front()->findAll<display::Shape>();
    // At this phase the first ray has shrunk to nothing while the sixteenth stands at half its
    // width, so the rays do not pulse together.
    EXPECT_EQ(rays[0]->scaleX(), 0);
    // Rays 14 and 15 are a pair, mirrored at the same angle to either side.
    EXPECT_NEAR(rays[14]->rotation(), base::toRadians(84), 1e-9);
    EXPECT_NEAR(rays[15]->rotation(), base::toRadians(-84), 1e-9);
    EXPECT_EQ(rays[15]->scaleX(), 0.5);
}

} // namespace
} // namespace widgets
