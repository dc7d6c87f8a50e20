#pragma once

#include "world/paths/Path.h"

namespace world {

/// The last way of a wreck: a slide along the ground or a fall from the air. Its few pieces are worked out on demand,
/// so a death allocates nothing.
class DeathPath final : public IPath {
public:
    /// Straight ahead and down to the ground, `length` world units in all.
    [[nodiscard]] static DeathPath slide(const Position3D& from, double length);
    [[nodiscard]] static DeathPath fall(const Position3D& from, double speed);

    /// The acceleration of a fall, gentler than that of a shell.
    static constexpr double G = 14.7;
    [[nodiscard]] static double fallSeconds(double height);

    [[nodiscard]] Position3D getPoint(double distance) const override;

private:
    DeathPath(const Position3D& from, const Point3D& travel, int pieceCount);

    [[nodiscard]] Point3D corner(int index) const;

    Position3D _from;
    Point3D _travel; ///< from the start to the end
    int _pieceCount;
};

} // namespace world
