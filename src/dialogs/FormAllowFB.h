#pragma once

#include "dialogs/FormModal.h"

namespace dialogs {

/// Asks whether the game may sign in to keep cloud copies of the save slots. It answers once.
class FormAllowFB : public FormModal {
public:
    FormAllowFB();

    /// The player agreed. The dialog stays, without live buttons, until its owner removes it when the sign-in ends.
    /// Should the sign-in be cancelled or fail, it removes itself.
    base::Signal<> allowed;
    /// The player declined, and the dialog removes itself.
    base::Signal<> cancelled;

private:
    void addTexts();
    void addButtons();
};

} // namespace dialogs
