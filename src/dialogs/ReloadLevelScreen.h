#pragma once

#include "dialogs/FormModal.h"

namespace dialogs {

/// Covers the screen with a spinner while a level starts again. It leaves the battle's state alone.
class ReloadLevelScreen : public FormModal {
public:
    ReloadLevelScreen();
};

} // namespace dialogs
