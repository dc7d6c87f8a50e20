/*
 * Covers the scene tree itself: geometry, lookup and order of children, notices of entering and
 * leaving the stage, removal, and clips. Much of it is about changes made in the middle of a
 * callback, where an object removes itself or its parent while a signal or a bubbling notice is
 * still under way. Removal silences an object at once, but its destruction waits until the next
 * step, so references to it hold until then.
 */
#include "base/Math.h"
#include "display/DisplayTest.h"
#include "display/scene/BoxImage.h"
#include "display/scene/MovieClip.h"

namespace display {
namespace {

using SceneTest = DisplayTest;

class Mortal : public Container {
public:
    // The flag is kept by reference and must outlive the object, which writes to it on
    // destruction.
    explicit Mortal(bool& destroyed) : _destroyed(destroyed) {}
    ~Mortal() override { _destroyed = true; }

private:
    bool& _destroyed;
};

TEST_F(SceneTest, TransformsComposeIntoBoundsAndSizes) {
    auto& group = root.add<Container>();
    auto& box = addBox(group, {0, 0, 20, 10});
    box.setPivot(10, 5);
    box.setPosition(30, 30);
    box.setRotation(base::PI / 2);
    group.setScale(2);
    group.setX(5);
    EXPECT_NEAR(box.width(), 10, 1e-9);
    // The quarter turn about the pivot makes the box 10 wide and 20 high around (30, 30), so it
    // starts at x = 25 in the group and at 25 * 2 + 5 = 55 on the stage.
    EXPECT_NEAR(box.stageBounds().x, 55, 1e-9);
    EXPECT_NEAR(box.globalToLocal(box.localToGlobal({3, 4})).y, 4, 1e-9);
    EXPECT_NEAR(box.boundsIn(group).y, 20, 1e-9);

    // The content is 20 high, so a height of 10 means a scale of 0.5. The nine-slice panel below
    // takes its new size without scaling.
    group.setHeight(10);
    EXPECT_NEAR(group.scaleY(), 0.5, 1e-9);
    auto& panel = root.add<NineSliceImage>(plainTexture(RED), Rect{3, 3, 4, 4});
    panel.setSize(80, 40);
    EXPECT_EQ(panel.bounds(), (Rect{0, 0, 80, 40}));
    EXPECT_EQ(panel.scaleX(), 1);
}

TEST_F(SceneTest, ChildrenAreFoundReorderedAndSorted) {
    auto& inner = root.add<Container>();
    addBox(inner, {}).setName("twin");
    auto& near = root.add<Image>();
    near.setName("twin");
    // The direct child wins over the one deeper in inner, although inner comes first; naming a
    // type skips matches of another type.
    EXPECT_EQ(root.findByName("twin"), &near);
    EXPECT_EQ(root.findByName<Shape>("twin"), &inner.childAt(0));

    inner.removeChildren();
    for (const char* name : {"c", "a1", "b", "a2"})
        inner.add<Image>().setName(name);
    // Only first letters are compared, so a1 and a2 are equal and must keep their order. The
    // result is a1 a2 b c, and then b goes to the front.
    inner.sortChildren([](const auto& a, const auto& b) { return a.name()[0] < b.name()[0]; });
    inner.bringToFront(inner.childAt(2));
    for (const auto& child : inner.children())
        heard += child->name();
    EXPECT_EQ(heard, "a1a2cb");
    EXPECT_THROW(inner.adopt(inner), base::Error);
}

TEST_F(SceneTest, StageNoticesAndFramesFollowThePlaceInTheTree) {
    auto screen = std::make_unique<Container>();
    auto& child = screen->add<Container>();
    screen->listen(screen->addedToStage(), [&] { heard += child.onStage() ? "screen " : "too early "; });
    child.listen(child.addedToStage(), note("added"));
    child.listen(child.removedFromStage(), note("removed"));
    child.everyFrame(note("frame"));
    // The screen is not on a stage yet, so its child gets no frame.
    step();

    // The screen is told before its child, but the child must already be on the stage by then.
    auto& shown = gpuTree().addChild(std::move(screen));
    step();
    gpuTree().stop();
    step();
    // Moving to another parent on the same stage is neither leaving nor entering, so nothing is
    // heard.
    gpuTree().adopt(child);
    shown.adopt(child);
    screen = gpuTree().detach(shown);
    root.addChild(std::move(screen));
    step();
    EXPECT_EQ(heard, "screen added frame removed screen added frame ");
}

TEST_F(SceneTest, ARemovedObjectOutlivesItsHandlerButIsNeverCalledAgain) {
    bool destroyed = false;
    base::Signal<> news;
    auto& dialog = root.add<Mortal>(destroyed);
    const Ref<Mortal> handle = dialog;
    auto& label = dialog.add<Container>();
    label.listen(news, note("news"));
    label.after(0, note("delay"));
    // Asks for the removal again during the removal, which must do no harm.
    dialog.listen(dialog.removedFromStage(), [&] { dialog.removeFromParent(); });

    dialog.removeFromParent();
    label.after(0, note("late delay"));
    news.emit();
    EXPECT_FALSE(destroyed);
    // The Ref is empty as soon as the dialog is removed, while the object itself lasts until the
    // step.
    EXPECT_FALSE(handle);
    step();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(heard, "");
}

TEST_F(SceneTest, NoticesBubbleEvenWhenAListenerRemovesTheSender) {
    struct Launch {
        int level;
    };
    auto& screen = root.add<Container>();
    auto& button = screen.add<Container>();
    // Cuts the way from the button to the root while the notice is on it; the root has to get it
    // all the same.
    screen.onNotice<Launch>([&](const Launch&) { screen.removeFromParent(); });
    root.onNotice<Launch>([&](const Launch& launch) { heard += std::to_string(launch.level); });
    button.bubble(Launch{7});
    EXPECT_EQ(heard, "7");
}

TEST_F(SceneTest, AClipPlaysLoopsAndStopsWhereItIsTold) {
    auto& clip = root.add<MovieClip>(std::vector{plainTexture(RED), plainTexture(GREEN), plainTexture(BLUE)}, 30);
    clip.listen(clip.frameShown, [&](int frame) { heard += std::to_string(frame); });
    // At 30 frames a second each frame lasts two steps, so eight steps show 1, 2, 0 and 1.
    step(8);
    clip.onFrame(2, [&] { clip.stop(); });
    step(20);
    // The clip stands on its last frame and does not wrap round, so no number is added and blue
    // stays.
    clip.nextFrame();
    EXPECT_EQ(heard, "12012");
    EXPECT_TRUE(shows({5, 5}, BLUE));
}

} // namespace
} // namespace display
