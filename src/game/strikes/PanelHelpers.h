#pragma once

#include "game/Battle.h"

namespace game {

class StrikeAiming;

/// The panel in the bottom left corner, with the buttons "buttonHelicopter" and "buttonBomb" of the two strikes.
class PanelHelpers : public display::Container {
public:
    PanelHelpers(const Battle& battle, StrikeAiming& aiming);

    /// What it covers of the stage.
    [[nodiscard]] static display::Point size();

private:
    void addButton(world::StrikeKind kind, std::string name, display::Point position);

    Battle _battle;
    StrikeAiming& _aiming;
};

} // namespace game
