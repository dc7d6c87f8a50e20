#pragma once

#include "dialogs/gameover/FormResults.h"
#include "progress/LevelStatistics.h"

namespace dialogs {

/// Ends a lost survival battle. A better time is stored as the dialog is built, so whoever needs the comparison with
/// the old record must ask `GameState::getAddonTimeInfo` first.
class FormSummary : public FormResults {
public:
    FormSummary();

private:
    explicit FormSummary(const progress::AddonTimeInfo& run);
};

} // namespace dialogs
