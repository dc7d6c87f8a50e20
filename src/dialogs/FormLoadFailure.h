#pragma once

#include "dialogs/FormModal.h"

namespace dialogs {

/// Tells the player that a level could not be loaded. It removes itself on OK.
class FormLoadFailure : public FormModal {
public:
    FormLoadFailure();
};

} // namespace dialogs
