#pragma once

#include <array>

namespace screens {

/// Estimates from the last three moves of a drag how far its momentum would carry. Distances are pixels of the device.
class SwipeTracker {
public:
    /// Forgets the previous drag.
    void press(double x, double seconds);
    void move(double x, double seconds);

    /// Positive when the finger last moved right.
    [[nodiscard]] double velocity() const { return _velocity; }
    /// How far the content would coast, in the direction of the finger, up to a little over `limit`.
    [[nodiscard]] double coastingDistance(double limit) const;

private:
    struct Sample {
        double x = 0;
        double seconds = 0;
    };

    /// Oldest first.
    std::array<Sample, 3> _samples;
    double _velocity = 0;
};

} // namespace screens
