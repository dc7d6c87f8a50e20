/*
 * Follows fingers by id through press, move and lift, and checks which of these give a pointer
 * event, a zoom or nothing.
 */
#include "platform/TouchTracker.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

PointerAction actionOf(const std::optional<InputEvent>& event) {
    return std::get<PointerInput>(event.value()).action;
}

TEST(TouchTrackerTest, ASecondFingerTurnsThePressIntoAPinchThatEndsWithoutATap) {
    TouchTracker touches;
    EXPECT_EQ(actionOf(touches.press({1, 100, 100})), PointerAction::Down);
    EXPECT_EQ(actionOf(touches.move({1, 100, 50})), PointerAction::Move);
    EXPECT_FALSE(touches.press({2, 200, 50}));

    // The fingers were 100 apart and are now 150, hence 1.5; x is their middle, (100 + 250) / 2.
    const auto zoom = std::get<ZoomInput>(touches.move({2, 250, 50}).value());
    EXPECT_DOUBLE_EQ(zoom.factor, 1.5);
    EXPECT_DOUBLE_EQ(zoom.x, 175);

    EXPECT_FALSE(touches.lift({1, 100, 50}));
    // After a pinch, the finger left over no longer moves the pointer.
    EXPECT_FALSE(touches.move({2, 300, 50}));
    EXPECT_EQ(actionOf(touches.lift({2, 300, 50})), PointerAction::Cancel);

    EXPECT_EQ(actionOf(touches.press({3, 10, 10})), PointerAction::Down);
    EXPECT_FALSE(touches.lift({9, 0, 0}));
    EXPECT_EQ(actionOf(touches.lift({3, 10, 10})), PointerAction::Up);
}

} // namespace
} // namespace platform
