/*
 * Tests the loop around the stage: when a frame is drawn, how ticks follow the clock, and what
 * becomes of exceptions and focus notices. The two tests that call run need a SIGTERM raised from
 * the scheduler, since run returns only on a request to quit. The others send input or advance the
 * time themselves.
 */
#include "display/DisplayTest.h"

#include <csignal>

namespace display {
namespace {

using RuntimeTest = DisplayTest;

TEST_F(RuntimeTest, OnlyAVisibleChangeIsDrawn) {
    auto& box = addBox(root, {0, 0, 10, 10});
    auto& hidden = root.add<Container>();
    auto& spinner = addBox(hidden, {0, 0, 10, 10});
    hidden.setVisible(false);
    EXPECT_TRUE(runtime().present());

    // Setting a value it already has, animating something hidden or moving the pointer leaves the
    // picture as it is, so no frame is due.
    box.setPosition(0, 0);
    box.setAlpha(1);
    box.setGlow(NO_GLOW);
    spinner.tween(1).rotation(5);
    moveTo({5, 5});
    EXPECT_FALSE(runtime().present());

    hidden.setVisible(true);
    EXPECT_TRUE(runtime().present());
    EXPECT_FALSE(runtime().present());
    // The window needs a new frame here although nothing in the scene has changed.
    send(platform::WindowNotice::Exposed);
    EXPECT_TRUE(runtime().present());
}

TEST_F(RuntimeTest, RunsSixtyTicksASecondWithoutRacingAfterAStallUntilTerminated) {
    int ticks = 0;
    root.everyFrame([&] { ++ticks; });
    root.listen(runtime().quitRequested, note("quit"));
    // The clock jumps from 1 s to 6 s. One second of ticks before and one after give 120; making
    // up for the stall would give about 420.
    const auto stall = runtime().scheduler().after(1, [&] { clock().advance(5); });
    const auto end = runtime().scheduler().after(7, [] { std::raise(SIGTERM); });
    runtime().run();
    EXPECT_NEAR(ticks, 120, 3);
    EXPECT_EQ(heard, "quit ");
}

TEST_F(RuntimeTest, AHurriedTickIsFollowedAfterAMillisecondAndThenTheSixtiethsGoOn) {
    int ticks = 0;
    root.everyFrame([&] {
        // The request holds for one tick only, so it is repeated. Without it, 0.1 s would see
        // about 6 ticks.
        if (++ticks <= 50)
            stage().hurry();
    });
    const auto end = runtime().scheduler().after(0.1, [] { std::raise(SIGTERM); });
    runtime().run();
    // 50 ticks in the first 50 ms, then 3 in the next 50.
    EXPECT_NEAR(ticks, 54, 2);
}

TEST_F(RuntimeTest, AnExceptionIsReportedAndTheLoopGoesOn) {
    root.listen(runtime().uncaughtException, [&](const std::exception& error) { note(error.what())(); });
    root.listen(stage().keyDown, [] { throw base::Error("key"); });
    root.tween(1).value(0, 1, [](double) { throw base::Error("tween"); });
    root.after(0.05, [] { throw 1; });
    root.after(0.1, note("alive"));
    pressKey(platform::Key::Space);
    advance(0.2);
    // The tween throws once and is dropped, though it had a second to run. A thrown int is no
    // std::exception and is reported as "Unknown Error".
    EXPECT_EQ(heard, "key tween Unknown Error alive ");
}

TEST_F(RuntimeTest, FocusIsReportedOnlyWhenItChanges) {
    using enum platform::WindowNotice;
    root.listen(runtime().focusChanged, [&](bool focused) { heard += focused ? "in " : "out "; });
    for (const auto notice : {FocusGained, FocusLost, FocusLost, FocusGained})
        send(notice);
    // The window counts as focused from the start, so the first notice changes nothing, nor does
    // the second loss.
    EXPECT_EQ(heard, "out in ");
}

} // namespace
} // namespace display
