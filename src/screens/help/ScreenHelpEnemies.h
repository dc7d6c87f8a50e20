#pragma once

#include "screens/help/CardScreen.h"

namespace screens {

/// The twenty enemies, named "helpEnemies". Each tile is named by its unit code.
class ScreenHelpEnemies : public CardScreen {
public:
    explicit ScreenHelpEnemies(ScreenLevels& map);

private:
    void onAddedToStage() override { select(0); }
    [[nodiscard]] std::unique_ptr<DisplayObject> makeCard(std::size_t index) override;
};

} // namespace screens
