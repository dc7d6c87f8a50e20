#pragma once

#include "view/ObjectsPool.h"
#include "view/markers/Markers.h"

#include <span>

namespace world {
class Location;
class Position3D;
} // namespace world

namespace view {

/// What the battle lays on the ground to answer the player: the targets of strikes and the reach of deployed units.
/// A strike's markers replace those of the last strike of the same kind, and hide the preview circle.
class GroundMarkers {
public:
    explicit GroundMarkers(display::Container& layer) : _layer(layer) {}

    void showBombAttackPoint(const world::Point3D& point);
    /// Every salvo of a battle shows the same pattern.
    void showClusterBombAttackPoint(const world::Point3D& centre, double radius, int count);
    /// Two rows along the position's heading.
    void showHelicopterAttackPoint(const world::Position3D& position);

    /// The preview of a choice in the ring menu, which grows in.
    void showLocationRange(const world::Location& location, double range);
    void hideRange();
    /// The reach of the unit that stands there now.
    void showLocationRangeCurrent(const world::Location& location, double range);
    void hideCurrentRange();

    /// Once in each frame of play.
    void countDown();

private:
    using Zones = ObjectsPool<StrikeZone>;

    void showZones(Zones& zones, std::span<const world::Point3D> points, double seconds, double maxPhase);
    Circle3D& replaceCircle(display::Ref<Circle3D>& circle, const world::Location& location, double range,
                            double speed);

    display::Container& _layer;
    Zones _bombZone;
    Zones _clusterZones;
    Zones _airZones;
    /// In a disc of radius 1.
    std::vector<world::Point3D> _clusterOffsets;
    display::Ref<Circle3D> _range;
    display::Ref<Circle3D> _currentRange;
};

} // namespace view
