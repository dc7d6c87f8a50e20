#pragma once

#include "display/scene/Container.h"

namespace game {

/// The toast of an achievement just won, centred on its origin. It removes itself after a few seconds, or as soon as
/// the pointer touches it, so that it is never in the player's way.
class AchieveWidget : public display::Container {
public:
    static constexpr double WIDTH = 220;
    static constexpr double HEIGHT = 48;

    explicit AchieveWidget(int code);

    /// It has removed itself.
    base::Signal<> left;

private:
    void dismiss();
    void leave();
};

/// Stacks the toasts upward from the bottom edge of the screen, the newest on top.
class AchievementBox : public display::Container {
public:
    static constexpr std::size_t MAX_WIDGETS = 2;

    AchievementBox();

    void show(int code);

private:
    void restack(double seconds);
};

} // namespace game
