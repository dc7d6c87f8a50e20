#pragma once

#include "display/scene/Container.h"

#include <string>

namespace dialogs {

/// A bouncing arrow whose tip is the origin, with an optional hint beyond its tail. The pointer passes through it.
class ClickArrow : public display::Container {
public:
    /// At 0 degrees it points down, and it turns clockwise. The hint stays upright.
    explicit ClickArrow(double degrees, const std::string& hint = {});

    /// Also moves the hint sideways as far as it takes to keep it on the screen.
    void pointAt(display::Point place);

private:
    void addHint(const std::string& text);

    DisplayObject* _hint = nullptr;
    double _hintX = 0;
};

} // namespace dialogs
