#pragma once

#include "dialogs/FormModal.h"

#include <string>

namespace dialogs {

/// Shows the card of one kind of enemy during a battle. It removes itself on OK; follow `removedFromStage`.
class FormUnitInfo : public FormModal {
public:
    explicit FormUnitInfo(const std::string& unitCode);
};

} // namespace dialogs
