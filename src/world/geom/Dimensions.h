#pragma once

namespace world {

/// A unit's footprint: a rectangle around its reference point, aligned with its heading.
class Dimensions {
public:
    Dimensions(double bow, double stern, double width);

    [[nodiscard]] double bow() const { return _bow; }
    [[nodiscard]] double stern() const { return _stern; }
    [[nodiscard]] double width() const { return _width; }

    /// From the reference point to the outline, along a ray at `angle` from the heading.
    [[nodiscard]] double getDistanceToEdge(double angle) const;

private:
    double _bow;
    double _stern;
    double _width;
    double _bowCornerAngle;
    double _sternCornerAngle;
};

} // namespace world
