#pragma once

#include "dialogs/FormModal.h"

namespace game {
class Game;
}

namespace dialogs {

/// The pause menu. Its switches take effect at once; its buttons only report, and the owner removes the menu.
/// Restart and Quit send their own usage report.
class FormSettings : public FormModal {
public:
    explicit FormSettings(game::Game& game);

    base::Signal<> resumeClick;
    base::Signal<> restartClick;
    base::Signal<> menuClick;

private:
    void spinLogo();
    void addButtons(const display::Rect& panel, game::Game& game);
};

} // namespace dialogs
