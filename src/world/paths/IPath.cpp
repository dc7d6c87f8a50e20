/*
 * Finds the nearest whole distance by testing each one in turn, at the cost of one getPoint per
 * world unit. The strict comparison lets the smallest distance win a tie.
 */
#include "world/paths/IPath.h"

namespace world {

std::optional<int> IPath::getClosestPathDistance(const Point3D& point) const {
    std::optional<int> closest;
    double best = base::INFINITE;
    for (int distance = 0; distance < base::toInt(_length); ++distance) {
        if (const double gap = getPoint(distance).distanceCubicTo(point); gap < best) {
            best = gap;
            closest = distance;
        }
    }
    return closest;
}

} // namespace world
