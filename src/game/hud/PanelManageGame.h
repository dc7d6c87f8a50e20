#pragma once

#include "display/scene/Container.h"
#include "game/BattleState.h"

namespace game {

/// The three buttons in the top right corner: settings ("btnconfig"), speed ("btnspeed") and play ("btnplay").
///
/// It stands in the vector tree and places itself. The speed button switches the setting; the other two only announce
/// the click, for the launcher to act on.
class PanelManageGame : public display::Container {
public:
    /// The play button follows this state, whoever changes it.
    explicit PanelManageGame(BattleState& state);

    /// What it covers of the stage.
    [[nodiscard]] static display::Point size();

    base::Signal<> settingsClick, playClick;

private:
    display::Container& addButton(std::string name, double centerX);
    void addConfigButton();
    void addSpeedButton();
    void addPlayButton(BattleState& state);
};

} // namespace game
