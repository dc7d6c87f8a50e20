#pragma once

#include "game/Battle.h"

namespace game {

class ButtonForceWave;

/// Puts up a marker, "forceWave<i>", at each road entry of the wave that the world waits for, and forces the wave when
/// the player confirms one. At most one marker is armed.
class ForceWaveControl {
public:
    /// Build it before the world's first wave starts to wait.
    /// The markers stay out from under `obstacle`, where they could not be hit.
    ForceWaveControl(const Battle& battle, const display::DisplayObject& obstacle);

    /// A tap armed a marker.
    base::Signal<> tapped;

    void hideHints();

private:
    void showMarkers(world::Wave& wave);
    void addMarker(const world::SpawnInfo& entry);
    void dismissMarkers();
    void force();

    Battle _battle;
    const display::DisplayObject& _obstacle;
    /// Those of the present wait. A dismissed marker fades out on its own.
    std::vector<ButtonForceWave*> _markers;
    base::Connections _markerConnections;
    base::Connection _waitChanged;
};

} // namespace game
