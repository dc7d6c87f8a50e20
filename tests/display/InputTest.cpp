/*
 * Sends pointer and window input through the stage and compares the words that listeners add to
 * one string, so both the receivers and their order are checked. Where a test has several parts,
 * std::exchange reads the string and empties it for the next. Positions are mostly in stage units,
 * but input given to send directly is in window pixels, two to the unit until the window is
 * resized.
 */
#include "display/DisplayTest.h"

namespace display {
namespace {

using InputTest = DisplayTest;

TEST_F(InputTest, EventsAreCapturedThenBubbleInOrderOfPriority) {
    auto& panel = root.add<Container>();
    auto& button = addBox(panel, {0, 0, 50, 50});
    root.onClick(note("root"));
    panel.onClick(note("panel"));
    panel.on(Pointer::Click, note("urgent"), {.priority = 5});
    panel.on(Pointer::Click, note("capture"), {.capture = true});
    button.onClick(note("button"));
    click(button);
    // The panel's capturing listener hears the event on the way down, before the button. On the
    // way up, priority 5 goes before the default, although it was added later.
    EXPECT_EQ(std::exchange(heard, ""), "capture button urgent panel root ");

    // Runs first on the panel, yet the panel's other listeners still hear the event; only the root
    // above it is cut off.
    panel.on(Pointer::Click, [](PointerEvent& event) { event.stopPropagation(); }, {.priority = 9});
    click(button);
    EXPECT_EQ(std::exchange(heard, ""), "capture button urgent panel ");

    // Capturing with priority 1, it precedes even the panel's other capturing listener, so nobody
    // hears the click.
    panel.on(Pointer::Click, [](PointerEvent& event) { event.stopImmediatePropagation(); }, {true, 1});
    click(button);
    EXPECT_EQ(heard, "");
}

TEST_F(InputTest, TheGpuTreeGetsWhatTheVectorTreeDoesNotStopWhileItRuns) {
    addBox(gpuTree(), {0, 0, 200, 100}).onClick(note("map"));
    // A paint of zero alpha still takes hits, so the glass hears the click and lets it pass on to
    // the map.
    addBox(root, {0, 0, 200, 100}, {WHITE, 0}).onClick(note("glass"));
    addBox(root, {0, 0, 50, 50}).on(Pointer::Down, [](PointerEvent& event) { event.stopPropagation(); });
    click({100, 50});
    // The corner box is a sibling on top of the glass, so the glass hears nothing, and stopping
    // the press keeps the click from the map too.
    click({10, 10});
    gpuTree().stop();
    click({100, 50});
    EXPECT_EQ(heard, "glass map glass ");
}

TEST_F(InputTest, APressStaysWithItsObjectAndClicksOnlyIfReleasedOnIt) {
    auto& button = root.add<Container>();
    addBox(button, {0, 0, 20, 20});
    addBox(button, {20, 0, 20, 20});
    button.on(Pointer::Drag, note("drag"));
    button.on(Pointer::Release, [&](PointerEvent& event) { heard += event.cancelled ? "cancel " : "release "; });
    button.onClick(note("click"));
    drag({10, 10}, {150, 80}, 1);
    EXPECT_EQ(std::exchange(heard, ""), "drag release ");
    // Ends on the other box, but both belong to the button, so this is a click. The drag above
    // ended outside and gave none.
    drag({10, 10}, {30, 10}, 1);
    EXPECT_EQ(std::exchange(heard, ""), "drag release click ");

    press({10, 10});
    // Losing the focus ends the press as cancelled, so the release that follows finds nothing to
    // release.
    send(platform::WindowNotice::FocusLost);
    release({10, 10});
    EXPECT_EQ(heard, "cancel ");
}

TEST_F(InputTest, HoverFollowsThePointerAndTheSceneButNotALiftedFinger) {
    auto& button = root.add<Container>();
    addBox(button, {0, 0, 20, 20});
    addBox(button, {20, 0, 20, 20});
    button.setUseHandCursor(true);
    button.on(Pointer::RollOver, note("over"));
    button.on(Pointer::RollOut, note("out"));
    moveTo({10, 10});
    // Crossing from one child to the other stays inside the button, so there is no second "over".
    moveTo({30, 10});
    EXPECT_TRUE(stage().wantsHandCursor());
    // The button leaves from under a resting pointer; hover is worked out again in the step,
    // without any move.
    button.setY(50);
    step();
    EXPECT_FALSE(stage().wantsHandCursor());
    EXPECT_EQ(std::exchange(heard, ""), "over out ");

    for (const auto action : {platform::PointerAction::Down, platform::PointerAction::Up})
        send(platform::PointerInput{action, 20, 120, true});
    EXPECT_EQ(heard, "over out ");
}

TEST_F(InputTest, OnlyWhatIsDrawnVisibleTouchableAndUnclippedIsHit) {
    auto& window = root.add<Container>();
    auto& disc = window.add<Shape>().fill(Path::circle({100, 20}, 20), WHITE);
    // Content from x = 80 is shown at the window's left edge, so (20, 20) is the centre of the
    // disc, (2, 2) is content (82, 2) outside its curve, and (35, 20) is on the disc but beyond
    // the width of 30.
    window.setScrollRect(Rect{80, 0, 30, 40});
    EXPECT_EQ(root.hitTest({20, 20}), &disc);
    EXPECT_EQ(root.hitTest({2, 2}), nullptr);
    EXPECT_EQ(root.hitTest({35, 20}), nullptr);
    window.setHitArea(Rect{80, 0, 10, 10});
    EXPECT_EQ(root.hitTest({2, 2}), &window);
    window.setTouchable(false);
    EXPECT_EQ(root.hitTest({2, 2}), nullptr);
    window.setTouchable(true);
    window.setVisible(false);
    EXPECT_EQ(root.hitTest({2, 2}), nullptr);
}

TEST_F(InputTest, AListenerMayDestroyTheWayOfItsOwnEvent) {
    root.onClick(note("root"));
    // The first pass removes the dialog, the second destroys it at once, while its button is still
    // handling the click. Neither the button's later listener nor the dialog's may run, but the
    // root still hears both clicks.
    for (const bool atOnce : {false, true}) {
        auto& dialog = root.add<Container>();
        auto& button = addBox(dialog, {0, 0, 50, 50});
        dialog.onClick(note("dead dialog"));
        button.on(Pointer::Click, note("dead button"), {.priority = -1});
        button.onClick([&] { atOnce ? root.detach(dialog).reset() : dialog.removeFromParent(); });
        click({10, 10});
    }
    EXPECT_EQ(heard, "root root ");
}

TEST_F(InputTest, AResizedWindowShowsBarsAndMapsThePointer) {
    stage().setColor(RED);
    Point seen;
    root.on(Pointer::Zoom, [&](PointerEvent& event) { seen = event.position; });
    // 200 x 100 units now fit at one pixel each, leaving bars of 50 above and below, so pixel (30,
    // 70) is unit (30, 20).
    send(platform::WindowResize{200, 200});
    send(platform::ZoomInput{1.1, 30, 70});
    EXPECT_EQ(seen, (Point{30, 20}));
    EXPECT_TRUE(shows({30, 0}, RED));
    EXPECT_TRUE(shows({30, -1}, BLACK));
}

} // namespace
} // namespace display
