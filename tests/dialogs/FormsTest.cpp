/*
 * Opens real dialogs, drives them with clicks and simulated time, and checks what the player could
 * see or cause. The dialogs are found again by the names of their parts, so a test that opens
 * several in turn must see the earlier one gone first. Time moves only by step and advance, which
 * is why an advance follows a click that starts a slide.
 */
#include "dialogs/DialogsFixture.h"
#include "dialogs/FormAllowFB.h"
#include "dialogs/FormTowerPresentation.h"
#include "dialogs/FormUnitInfo.h"
#include "dialogs/ReloadLevelScreen.h"
#include "dialogs/cards/TowerInfo.h"

#include <fmt/core.h>

namespace dialogs {
namespace {

using FormsTest = DialogsFixture;

TEST_F(FormsTest, NothingBeneathGetsInputOrFramesUntilTheLastDialogHasGone) {
    int presses = 0;
    const auto connection = vectorTree().connect(display::Pointer::Down, [&] { ++presses; });
    auto& first = open<ReloadLevelScreen>();
    auto& second = open<FormUnitInfo>("TerroristRebel");
    click(display::Point{5, 5});
    EXPECT_TRUE(music.popup());

    // The dialog opened first goes first, so the second alone has to keep the GPU tree stopped and
    // the input away from the root.
    first.removeFromParent();
    click(display::Point{5, 5});
    EXPECT_FALSE(gpuTree().running());
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(isOnScreen(second.frame()));

    click("btnOK");
    EXPECT_EQ(vectorTree().numChildren(), 0U);
    EXPECT_TRUE(gpuTree().running());
    EXPECT_FALSE(music.popup());
}

TEST_F(FormsTest, ThePresentationFitsTheScreenWithAnyNumberOfUnits) {
    for (std::size_t count = 1; count <= data::ITEM_CODES.size(); ++count) {
        SCOPED_TRACE(count);
        const std::vector<int> items(data::ITEM_CODES.begin(), data::ITEM_CODES.begin() + count);
        const std::string last = fmt::format("Info{}", items.back());
        const auto& dialog = open<FormTowerPresentation>(items);
        const auto expectAllInFrame = [&] {
            EXPECT_TRUE(isOnScreen(dialog.frame()));
            // Only the top left corner and the bottom edge are compared with the frame, and the
            // bottom must lie strictly above the frame's.
            for (const std::string_view name : {"header", "btnOK", "Info100", last.c_str()})
                EXPECT_TRUE(dialog.frame().contains(get(name).stageBounds().topLeft()) &&
                            get(name).stageBounds().bottom() < dialog.frame().bottom())
                    << name;
        };
        expectAllInFrame();
        click(last);
        advance(1);
        expectAllInFrame();
        EXPECT_EQ(get<TowerInfo>("towerInfo").skill(), fmt::format("L{}", items.back()));
        click("btnOK");
        // A dialog left open would answer the name lookups of the next count, so the test stops
        // here instead of going on.
        ASSERT_EQ(vectorTree().numChildren(), 0U);
    }
}

TEST_F(FormsTest, ThePresentationSwapsCardsAndLeavesOtherTweensAlone) {
    auto& bystander = open<display::Container>();
    bystander.tween(3).x(100);
    open<FormTowerPresentation>(std::vector{100, 200, 300});
    click("Info200");
    click("Info300");
    advance(1);
    ASSERT_EQ(get<TowerInfo>("towerInfo").skill(), "L200") << "a tap during the first slide does nothing";
    const double restingY = get("towerInfo").y();

    // From 200 to 300 the card named here moves above its resting place, from 300 back to 100 it
    // does not. The second tap on Info100 picks the card already shown and must not lift it
    // either.
    for (const auto& [portrait, upwards] : {std::pair{"Info300", true}, {"Info100", false}, {"Info100", false}}) {
        click(portrait);
        step(5);
        EXPECT_EQ(get("tfold").y() < restingY, upwards) << portrait;
        advance(1);
    }
    click("Info200");
    click("Info300");
    advance(3);
    // Two quick taps must leave a single card at rest, and the bystander's three-second tween must
    // have run to its end through all the swaps.
    EXPECT_EQ(findAll<TowerInfo>().size(), 1U);
    EXPECT_EQ(get("towerInfo").y(), restingY);
    EXPECT_EQ(bystander.x(), 100);
}

TEST_F(FormsTest, ThePermissionDialogAnswersOnceAndGoesWhenTheSignInFails) {
    std::string answers;
    const auto ask = [&] {
        auto& dialog = open<FormAllowFB>();
        dialog.listen(dialog.allowed, [&] { answers += "allowed "; });
        dialog.listen(dialog.cancelled, [&] { answers += "cancelled "; });
    };
    ask();
    click("btnClose");
    EXPECT_FALSE(find("wndAllowFB"));

    ask();
    // The second btnFB and the btnClose come while the sign-in is pending. Neither may add an
    // answer or close the dialog, which waits for signIn.cancelled.
    for (const std::string_view button : {"btnFB", "btnFB", "btnClose"})
        click(get(button).stageBounds().center());
    EXPECT_EQ(answers, "cancelled allowed ");
    EXPECT_TRUE(find("wndAllowFB"));
    signIn.cancelled.emit();
    EXPECT_FALSE(find("wndAllowFB"));
}

} // namespace
} // namespace dialogs
