/*
 * Works out where the markers of a strike or a range belong, and keeps one pool for each kind of
 * strike and one reference for each of the two circles. Strikes all pass through `showZones`,
 * which clears the last set of their kind before it lays the new one; `countDown` then retires
 * zones as their time runs out.
 */
#include "view/markers/GroundMarkers.h"

#include "base/Random.h"
#include "world/geom/Position3D.h"
#include "world/locations/Location.h"

namespace view {
namespace {

constexpr double BOMB_ZONE_SECONDS = 0.7;
constexpr double ROCKET_ZONE_SECONDS = 0.5;
constexpr double ROCKET_ZONE_MAX_PHASE_SECONDS = 2;
constexpr double AIR_ZONE_SPACING = 3;
constexpr int AIR_ZONE_PAIRS_EACH_WAY = 2;

constexpr double CIRCLE_HEIGHT = 0.2;
constexpr double PREVIEW_CIRCLE_SPEED = 0.02;
constexpr double CURRENT_CIRCLE_SPEED = 0.01;

world::Point3D randomPointInUnitDisc() {
    // The square root spreads the points evenly over the area: a draw of 0.25 gives 0.5, since the
    // inner half of the radius holds a quarter of the disc. Without it they would crowd the
    // centre.
    const double distance = std::sqrt(base::cosmeticRandom().nextNumber());
    const double angle = base::cosmeticRandom().nextBetween(0, base::TWO_PI);
    return {distance * std::cos(angle), distance * std::sin(angle), 0};
}

void remove(const display::Ref<Circle3D>& circle) {
    if (circle)
        circle->removeFromParent();
}

} // namespace

void GroundMarkers::showBombAttackPoint(const world::Point3D& point) {
    const world::Point3D ground[] = {{point.x, point.y, 0}};
    // A largest phase of 0 starts the pulse from its beginning.
    showZones(_bombZone, ground, BOMB_ZONE_SECONDS, 0);
}

void GroundMarkers::showClusterBombAttackPoint(const world::Point3D& centre, double radius, int count) {
    std::vector<world::Point3D> points;
    for (int index = 0; index < count; ++index) {
        // `points.size()` equals `index` here, so an offset is drawn only when this index has none
        // yet. After a salvo of 5, one of 3 reuses the first three offsets and one of 8 adds three
        // more.
        if (points.size() == _clusterOffsets.size())
            _clusterOffsets.push_back(randomPointInUnitDisc());
        // Offsets are kept for radius 1, so one pattern serves any radius: an offset of 0.5 lies
        // 50 from the centre when the radius is 100.
        points.push_back(world::Point3D{centre.x, centre.y, 0} + _clusterOffsets[index] * radius);
    }
    showZones(_clusterZones, points, ROCKET_ZONE_SECONDS, ROCKET_ZONE_MAX_PHASE_SECONDS);
}

void GroundMarkers::showHelicopterAttackPoint(const world::Position3D& position) {
    std::vector<world::Point3D> points;
    // Pairs run from -2 to 2, which gives ten points: -6, -3, 0, 3 and 6 along the heading, each
    // at 3 to either side.
    for (int pair = -AIR_ZONE_PAIRS_EACH_WAY; pair <= AIR_ZONE_PAIRS_EACH_WAY; ++pair)
        for (const double side : {-AIR_ZONE_SPACING, AIR_ZONE_SPACING})
            points.push_back(position.transformedSumVector({AIR_ZONE_SPACING * pair, side, 0}));
    showZones(_airZones, points, ROCKET_ZONE_SECONDS, ROCKET_ZONE_MAX_PHASE_SECONDS);
}

void GroundMarkers::showZones(Zones& zones, std::span<const world::Point3D> points, double seconds, double maxPhase) {
    // Only the preview goes; the circle of the current unit stays.
    hideRange();
    zones.putAwayAll();
    for (const world::Point3D& point : points) {
        StrikeZone& zone = zones.take(_layer);
        // Each zone draws its own phase, so the zones of one strike do not pulse in step.
        zone.restart(point, seconds, base::cosmeticRandom().nextBetween(0, maxPhase));
    }
}

void GroundMarkers::countDown() {
    for (Zones* zones : {&_bombZone, &_clusterZones, &_airZones})
        zones->putAwayIf([](StrikeZone& zone) { return zone.countDown(); });
}

void GroundMarkers::showLocationRange(const world::Location& location, double range) {
    replaceCircle(_range, location, range, PREVIEW_CIRCLE_SPEED).growIn();
}

void GroundMarkers::showLocationRangeCurrent(const world::Location& location, double range) {
    replaceCircle(_currentRange, location, range, CURRENT_CIRCLE_SPEED);
}

void GroundMarkers::hideRange() {
    remove(_range);
}

void GroundMarkers::hideCurrentRange() {
    remove(_currentRange);
}

Circle3D& GroundMarkers::replaceCircle(display::Ref<Circle3D>& circle, const world::Location& location, double range,
                                       double speed) {
    // The old circle has to leave the layer before the reference is overwritten, as nothing else
    // here could reach it afterwards.
    remove(circle);
    circle =
        _layer.add<Circle3D>(world::Point3D{location.position().x, location.position().y, CIRCLE_HEIGHT}, range, speed);
    return *circle;
}

} // namespace view
