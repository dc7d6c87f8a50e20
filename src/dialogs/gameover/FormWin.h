#pragma once

#include "dialogs/gameover/FormResults.h"

namespace dialogs {

/// Ends every won battle, with a medal for each star. Winning a survival level also stores its record.
class FormWin : public FormResults {
public:
    FormWin();
};

} // namespace dialogs
