#pragma once

#include "display/text/TextField.h"

namespace view {

/// The money of a kill. It rises from a point and fades in a second of real time, then removes itself.
class BonusLabel : public display::TextField {
public:
    BonusLabel(int amount, display::Point base);

private:
    void rise(double share);

    display::Point _base;
    double _startTime;
};

} // namespace view
