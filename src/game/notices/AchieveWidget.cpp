/*
 * Stacks won achievements as toasts upward from the bottom of the screen. The box places each
 * toast and keeps no list beyond its children, whose order gives the slots. A toast runs its own
 * timers, and both its fade and its shrink end in leave(), whose signal makes the box close the
 * gap.
 */
#include "game/notices/AchieveWidget.h"

#include "data/ScreenGeometry.h"
#include "game/HudLayout.h"
#include "media/pictures/GraphicTools.h"
#include "media/pictures/TexturesAsset.h"
#include "media/text/SmartTextField.h"
#include "progress/Achievements.h"

namespace game {
namespace {

using display::Ease;

constexpr double PADDING = 8;
constexpr double TEXT_HEIGHT = 32;
constexpr double VIEW_SECONDS = 5;
constexpr double HIDE_SECONDS = 1;
constexpr double SHRINK_SECONDS = 0.4;
constexpr double SHRUNK_SCALE = 0.2;

constexpr int BOX_X = 300;
constexpr double GAP = 10;
constexpr double ARRIVAL_SECONDS = 1.4;
constexpr double CLOSE_UP_SECONDS = 0.4;

// The centre of a slot, negative because the box's origin is the bottom edge. Slot 0 lies at -34
// (half of 48, plus the gap of 10), slot 1 at -92.
double slotY(std::size_t slot) {
    return -static_cast<double>(slot) * (AchieveWidget::HEIGHT + GAP) - AchieveWidget::HEIGHT / 2 - GAP;
}

} // namespace

AchieveWidget::AchieveWidget(int code) {
    setName("toast" + std::to_string(code));
    addChild(media::GraphicTools::getRoundedBackground(WIDTH, HEIGHT)).setName("background");
    auto& icon = add<display::Image>(media::achievementTexture(code));
    icon.setName("icon");
    icon.setScale(SCALE_THIRD);
    icon.setPosition(PADDING, PADDING);
    const double iconWidth = icon.width();
    add<media::SmartTextField>(progress::Achievements::title(code), "description")
        .fitInto({2 * PADDING + iconWidth, PADDING, WIDTH - iconWidth - 2 * PADDING, TEXT_HEIGHT},
                 display::VerticalAlign::Center)
        .setName("text");
    setPivot(WIDTH / 2, HEIGHT / 2);

    tween(HIDE_SECONDS).alpha(0).delay(VIEW_SECONDS).ease(Ease::Linear).onComplete([this] { leave(); });
    on(display::Pointer::Down, [this](display::PointerEvent& event) {
        event.stopPropagation();
        dismiss();
    });
    on(display::Pointer::RollOver, [this] { dismiss(); });
}

void AchieveWidget::dismiss() {
    setTouchable(false);
    tween(SHRINK_SECONDS).scale(SHRUNK_SCALE).ease(Ease::Linear).onComplete([this] { leave(); });
}

// Removal comes before the signal, so that restack() counts only the toasts that remain.
void AchieveWidget::leave() {
    removeFromParent();
    left.emit();
}

AchievementBox::AchievementBox() {
    setName("achiveBox");
    setPosition(data::ScreenGeometry::getInstance().translateX(BOX_X), data::fillHeight());
}

void AchievementBox::show(int code) {
    // Taken before the new toast is added: with two toasts up it starts at slot 2, y -150, and
    // slides to slot 1 once the oldest is dropped.
    const double y = slotY(numChildren());
    auto& toast = add<AchieveWidget>(code);
    toast.setPosition(AchieveWidget::WIDTH / 2, y);
    listen(toast.left, [this] { restack(CLOSE_UP_SECONDS); });
    if (numChildren() > MAX_WIDGETS)
        removeChild(childAt(0));
    restack(ARRIVAL_SECONDS);
}

void AchievementBox::restack(double seconds) {
    for (std::size_t i = 0; i < numChildren(); ++i)
        childAt(i).tween(seconds).y(slotY(i)).ease(Ease::OutCubic);
}

} // namespace game
