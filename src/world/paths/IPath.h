#pragma once

#include "world/geom/Position3D.h"

#include <memory>
#include <optional>
#include <vector>

namespace world {

/// A route measured by the distance from its start. Lookups change nothing, so battles on several threads can share
/// their roads.
class IPath {
public:
    virtual ~IPath() = default;

    /// The level position at a distance, which is clamped to the path; NaN counts as 0.
    [[nodiscard]] virtual Position3D getPoint(double distance) const = 0;
    [[nodiscard]] double length() const { return _length; }

    /// The whole distance whose position is nearest to the point; none on a path shorter than 1.
    [[nodiscard]] std::optional<int> getClosestPathDistance(const Point3D& point) const;

    /// On a road's centre line, the offsets of its leftmost (0 or more) and rightmost (0 or less) lane.
    double left = 0;
    double right = 0;

protected:
    [[nodiscard]] double clampDistance(double distance) const {
        return distance > 0 ? base::FastMath::minTwo(distance, _length) : 0;
    }
    void setLength(double length) { _length = length; }

private:
    double _length = 0;
};

using PathPtr = std::shared_ptr<const IPath>;
using PathList = std::vector<PathPtr>;

} // namespace world
