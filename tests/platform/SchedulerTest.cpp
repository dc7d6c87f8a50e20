/*
 * Tests one-shot and repeating timers on a clock that moves only by hand. Callbacks write to a
 * shared string, and they run when pass() advances the clock and then calls runDue().
 */
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class SchedulerTest : public testing::Test {
protected:
    void pass(double seconds) {
        clock.advance(seconds);
        scheduler.runDue();
    }

    VirtualClock clock;
    // Declared after the clock, which it is built from.
    Scheduler scheduler{clock};
    std::string calls;
};

TEST_F(SchedulerTest, CallsOnceEarliestFirstUnlessTheTimerIsGone) {
    const Timer late = scheduler.after(0.3, [&] { calls += "late "; });
    Timer doomed = scheduler.after(0.2, [&] { calls += "doomed "; });
    Timer follower;
    const Timer early = scheduler.after(0.1, [&] {
        calls += "early ";
        doomed.cancel();
        // Due at once, yet made during a run, so it waits for the next pass.
        follower = scheduler.after(0, [&] { calls += "follower "; });
    });
    pass(1);
    EXPECT_EQ(calls, "early late ");
    EXPECT_FALSE(late.pending());
    pass(1);
    EXPECT_EQ(calls, "early late follower ");
}

TEST_F(SchedulerTest, RepeatsWithoutDriftOrBurstsAndCanCancelItself) {
    Timer timer;
    timer = scheduler.every(0.25, [&] {
        if (calls.size() == 9)
            timer.cancel();
        calls += '.';
    });
    for (int tick = 0; tick < 20; ++tick)
        pass(0.1);
    // 20 passes of 0.1 seconds make 2 seconds, or 8 periods of 0.25.
    EXPECT_EQ(calls.size(), 8U);
    // A gap of 60 seconds brings one call, not 240.
    pass(60);
    pass(0);
    EXPECT_EQ(calls.size(), 9U);
    pass(1);
    pass(1);
    EXPECT_EQ(calls.size(), 10U);
}

} // namespace
} // namespace platform
