#pragma once

#include "display/scene/Container.h"

namespace widgets {

/// A glint that runs along the top and the left edge of a frame every few seconds. Put it at the frame's corner.
class Flare : public display::Container {
public:
    static constexpr double DEFAULT_INTERVAL_SECONDS = 5;
    static constexpr double DEFAULT_LENGTH = 150;

    Flare(double frameWidth, double frameHeight, double intervalSeconds = DEFAULT_INTERVAL_SECONDS,
          double length = DEFAULT_LENGTH);

private:
    void advance();

    display::Point _frame;
    double _interval;
    double _length;
    /// Seconds until the next pass; negative during one.
    double _pause;
    DisplayObject* _across = nullptr;
    DisplayObject* _down = nullptr;
};

} // namespace widgets
