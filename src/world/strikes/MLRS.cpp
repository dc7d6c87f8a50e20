/*
 * Picks the landing points of a salvo by drawing at random and rejecting misfits.
 */
#include "world/strikes/MLRS.h"

#include "world/paths/Roads.h"

namespace world::MLRS {

std::vector<Point3D> getTargetPoints(const Point3D& center, int count, const PathList& roads, base::Random& random) {
    constexpr int ROAD_ATTEMPTS = 100;
    constexpr double ROAD_MARGIN = 2;
    std::vector<Point3D> points;
    for (int attempts = 0; std::ssize(points) < count;) {
        const Point3D offset{random.nextBetween(-RADIUS, RADIUS), random.nextBetween(-RADIUS, RADIUS), 0};
        // Cuts the square of draws down to a circle; these rejects do not count as attempts.
        if (offset.length() > RADIUS)
            continue;
        const Point3D point = Point3D{center.x, center.y, 0} + offset;
        // From the 101st attempt on any point is taken, so the loop ends even without roads.
        if (++attempts > ROAD_ATTEMPTS || isNearRoad(roads, point, ROAD_MARGIN))
            points.push_back(point);
    }
    return points;
}

} // namespace world::MLRS
