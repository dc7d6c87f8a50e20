#pragma once

#include "game/locations/LocationControl.h"
#include "game/strikes/StrikeAiming.h"
#include "game/waves/ForceWaveControl.h"

namespace game {

/// The three things that a player does on the map, and the rule that binds them: beginning one puts the others away.
class PlayerActions {
public:
    /// `battlefield` takes the taps that hit no widget.
    /// The force-wave markers keep out from under `tips`.
    PlayerActions(const Battle& battle, display::DisplayObject& battlefield, const display::DisplayObject& tips);

    LocationControl locations;
    StrikeAiming strikes;
    ForceWaveControl waves;

    /// A ring menu is open, or a strike is being aimed.
    [[nodiscard]] bool isBusy() const { return locations.isMenuOpen() || strikes.aimed(); }
    /// Ends any aiming, and takes hints and the ring menu off the screen at once.
    void cancelAll();

private:
    void tapMap(display::Point mapPoint);
    void putAway();

    base::Connections _connections;
};

} // namespace game
