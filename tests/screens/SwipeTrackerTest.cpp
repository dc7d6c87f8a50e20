#include "screens/framework/SwipeTracker.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

/// A finger that has moved steadily at this speed, in pixels a second, for a tenth of a second.
SwipeTracker swipeAt(double pixelsPerSecond) {
    SwipeTracker tracker;
    tracker.press(0, 0);
    tracker.move(pixelsPerSecond / 10, 0.1);
    return tracker;
}

TEST(SwipeTrackerTest, AFingerFasterThanAbout42PixelsASecondCoastsPastHalfAPageOf750) {
    constexpr double HALF_PAGE = 375;
    // At 40 pixels a second the content coasts about 351 units; the speed that just reaches 375 is about 42.7.
    EXPECT_NEAR(swipeAt(40).coastingDistance(HALF_PAGE), 351, 1);
    EXPECT_NEAR(swipeAt(-40).coastingDistance(HALF_PAGE), -351, 1);
    EXPECT_LT(swipeAt(42.5).coastingDistance(HALF_PAGE), HALF_PAGE);
    EXPECT_GT(swipeAt(42.9).coastingDistance(HALF_PAGE), HALF_PAGE);
}

} // namespace
} // namespace screens
