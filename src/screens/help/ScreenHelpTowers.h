#pragma once

#include "screens/help/CardScreen.h"

namespace screens {

/// The upgrade trees of the three lines of units, named "helpTowers". Its icons are named "L100" to "L350".
class ScreenHelpTowers : public CardScreen {
public:
    explicit ScreenHelpTowers(ScreenLevels& map);

private:
    void onArrived() override { select(0); }
    [[nodiscard]] std::unique_ptr<DisplayObject> makeCard(std::size_t index) override;
};

} // namespace screens
