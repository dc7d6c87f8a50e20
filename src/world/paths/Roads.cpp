/*
 * Relates a free point to a set of roads through the nearest whole distance on each. Roads that
 * offer no such distance are passed over, so they neither attract a position nor count as near.
 */
#include "world/paths/Roads.h"

#include <algorithm>

namespace world {

Position3D getClosestPathPosition(const PathList& roads, const Point3D& point, base::Random& random) {
    constexpr double LOOK_AHEAD = 0.5;
    // Without a usable road, the result is the point itself, facing +x.
    Position3D closest(point);
    double best = base::INFINITE;
    for (const PathPtr& road : roads) {
        const auto distance = road->getClosestPathDistance(point);
        if (!distance)
            continue;
        const Point3D sample = road->getPoint(*distance);
        if (const double gap = sample.distanceCubicTo(point); gap < best) {
            best = gap;
            // At the very start of a road there is nothing behind to face.
            const bool backward = random.nextNumber() > 0.5 && *distance > 0;
            closest.moveTo(sample);
            // Comes after moveTo, since the direction is measured from the position's own point.
            // Looking back stays on the road, as a whole distance above 0 is at least 1.
            closest.setDirectionByPoint(road->getPoint(*distance + (backward ? -LOOK_AHEAD : LOOK_AHEAD)));
        }
    }
    return closest;
}

bool isNearRoad(const PathList& roads, const Point3D& point, double margin) {
    return std::ranges::any_of(roads, [&](const PathPtr& road) {
        const auto distance = road->getClosestPathDistance(point);
        return distance && road->getPoint(*distance).distanceLess(point, std::max(road->left, road->right) + margin);
    });
}

} // namespace world
