#pragma once

#include "dialogs/FormModal.h"

namespace dialogs {

/// A dialog that ends a battle. It only reports the player's choice: its owner removes it.
class FormGameOver : public FormModal {
public:
    /// Back to the level map.
    base::Signal<> menuClick;
    base::Signal<> restartClick;

protected:
    using FormModal::FormModal;
};

} // namespace dialogs
