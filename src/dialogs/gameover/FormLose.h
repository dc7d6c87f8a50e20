#pragma once

#include "dialogs/gameover/FormGameOver.h"

namespace dialogs {

/// Ends a lost story battle. The difficulty chosen here counts from the next briefing on, not for Restart.
class FormLose : public FormGameOver {
public:
    FormLose();

private:
    void addCombo();
    void addButtons(const display::Rect& panel);
};

} // namespace dialogs
