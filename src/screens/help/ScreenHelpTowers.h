#pragma once

#include "screens/help/CardScreen.h"

namespace screens {

/// The upgrade trees of the three lines of units, named "helpTowers". Its icons are named "L100" to "L350".
class ScreenHelpTowers : public CardScreen {
public:
    explicit ScreenHelpTowers(ScreenLevels& map);

private:
    /// The trees are laid out, and the first card drops in, once the screen has slid in.
    void onArrived() override;
    [[nodiscard]] std::unique_ptr<DisplayObject> makeCard(std::size_t index) override;
};

} // namespace screens
