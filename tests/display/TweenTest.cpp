/*
 * Runs tweens and delayed calls on a clock that the tests move by hand with advance and step.
 * Callbacks made by note leave their words in heard, so one string shows which of them ran and in
 * what order.
 */
#include "display/DisplayTest.h"
#include "display/tween/TweenGroup.h"

namespace display {
namespace {

class TweenTest : public DisplayTest {
protected:
    Shape& box = addBox(root, {0, 0, 10, 10});
};

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    const std::pair<Ease, double> atAQuarter[] = {
        {Ease::Linear, 0.25},      {Ease::OutExpo, 0.824},  {Ease::InCubic, 0.0156},   {Ease::OutCubic, 0.5781},
        {Ease::InOutSine, 0.1464}, {Ease::OutBack, 0.8174}, {Ease::InOutBack, -0.0997}};
    for (const auto& [ease, value] : atAQuarter) {
        EXPECT_NEAR(eased(ease, 0.25), value, 1e-3);
        // Even the curves that overshoot on their way must arrive at 1.
        EXPECT_NEAR(eased(ease, 0.9999), 1, 1e-3);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    box.tween(0.5).x(30).delay(0.5).ease(Ease::Linear).onStart(note("start")).onComplete(note("end"));
    advance(0.25);
    // Moved while the delay still runs. At 0.75 s the tween is halfway from 10 to 30, at 20; a
    // start read at creation would give 15.
    box.setX(10);
    advance(0.5);
    EXPECT_NEAR(box.x(), 20, 1e-6);
    advance(0.25);
    EXPECT_EQ(box.x(), 30);
    EXPECT_EQ(heard, "start end ");
    EXPECT_FALSE(box.isTweening());
}

TEST_F(TweenTest, ANewerTweenTakesOverOnlyWhatOverlaps) {
    box.tween(1).x(100).y(100).onComplete(note("shared"));
    box.tween(1).alpha(0).onComplete(note("robbed"));
    box.tween(0.5).scale(2).onComplete(note("first"));
    box.tween(0.5).scale(3).delay(0.5).onComplete(note("second"));
    step();
    // Takes x and alpha. The first tween keeps y and still completes, while the alpha tween has
    // nothing left and never reports. The delayed scale tween leaves the earlier one alone until
    // its own start at 0.5 s.
    box.tween(0.1).x(5).alpha(1);
    advance(1);
    EXPECT_EQ(box.position(), (Point{5, 100}));
    EXPECT_EQ(box.alpha(), 1);
    EXPECT_EQ(heard, "first shared second ");
}

TEST_F(TweenTest, WaitsInAStoppedTreeWhileTheOtherGoesOn) {
    auto& unit = gpuTree().add<Container>();
    unit.after(0.1, note("battle"));
    unit.after(0.1, note("regardless")).evenWhenStopped();
    box.after(0.1, note("dialog"));
    gpuTree().stop();
    advance(1);
    EXPECT_EQ(heard, "regardless dialog ");
    // The waiting call was held, not dropped, and runs once its tree goes on.
    gpuTree().start();
    advance(0.1);
    EXPECT_EQ(heard, "regardless dialog battle ");
}

TEST_F(TweenTest, EndsWithItsOwnerOrWhenRemoved) {
    double volume = 0;
    {
        TweenGroup fades;
        fades.add(1).value(0, 1, [&](double value) { volume = value; }).ease(Ease::Linear);
        advance(0.5);
    }
    gpuTree().add<Container>().after(0.1, note("cleared"));
    gpuTree().removeAllTweens();
    // Both fall due after 0.1 s, and removing the box in the first callback must silence the
    // second.
    box.tween(0.1).alpha(0).onComplete([&] { box.removeFromParent(); });
    box.after(0.1, note("dead"));
    advance(1);
    // The group was destroyed halfway through its second, so the value stays at 0.5.
    EXPECT_NEAR(volume, 0.5, 1e-6);
    EXPECT_EQ(heard, "");
}

} // namespace
} // namespace display
