#pragma once

#include "base/Math.h"
#include "world/geom/Point3D.h"

namespace world {

/// A point with a direction. The heading `alpha` runs from +x toward +y and the pitch `tau` is positive upward, both
/// in radians. In a position's own frame x is ahead, y to the left and z up.
///
/// The heading is kept beside the direction, so that the arc tangent runs at most once for each turn.
class Position3D : public Point3D {
public:
    Position3D() = default;
    /// Facing +x.
    explicit Position3D(const Point3D& point) : Point3D(point) {}
    /// `alpha`, when given, must be the heading of `direction`.
    Position3D(const Point3D& point, const Point3D& direction, double alpha = base::NOT_A_NUMBER)
        : Point3D(point), _direction(direction), _alpha(alpha) {}

    [[nodiscard]] const Point3D& point() const { return *this; }
    void moveTo(const Point3D& point) { static_cast<Point3D&>(*this) = point; }

    [[nodiscard]] const Point3D& direction() const { return _direction; }
    void setDirection(const Point3D& direction);
    /// Turns toward the point. The position's own point leaves the direction as it is.
    void setDirectionByPoint(const Point3D& point);
    void setAlphaTau(double alpha, double tau = 0);

    [[nodiscard]] double getAlpha() const {
        if (base::FastMath::isNaN(_alpha))
            _alpha = std::atan2(_direction.y, _direction.x);
        return _alpha;
    }
    [[nodiscard]] double getTau() const;
    /// The bearing of a point from the heading, not normalised.
    [[nodiscard]] double getDeviationTo(const Point3D& point) const {
        return getAlphaBetween(*this, point) - getAlpha();
    }

    /// The world point of an offset in this position's frame.
    [[nodiscard]] Point3D transformedSumVector(const Point3D& offset) const;
    /// The same for a position; headings and pitches add.
    [[nodiscard]] Position3D transformedSum(const Position3D& add) const;
    /// This position in the frame of another: the inverse of `transformedSum`.
    [[nodiscard]] Position3D transformedSubstract(const Position3D& frame) const;

    /// Brings an angle toward -pi..pi by one turn at most.
    [[nodiscard]] static constexpr double normalizeAlpha(double alpha) {
        if (alpha < -base::PI)
            return alpha + base::TWO_PI;
        return alpha > base::PI ? alpha - base::TWO_PI : alpha;
    }

private:
    Point3D _direction{1, 0, 0};
    mutable double _alpha = 0; ///< NaN while stale
};

} // namespace world
