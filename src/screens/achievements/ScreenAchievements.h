#pragma once

#include "screens/framework/SubScreen.h"

namespace screens {

/// Every achievement as a card, one column for each group and one row for each tier, three columns to a page.
class ScreenAchievements : public SubScreen {
public:
    explicit ScreenAchievements(ScreenLevels& map);
};

} // namespace screens
