#pragma once

#include "display/scene/Container.h"

#include <string>

namespace dialogs {

/// A bouncing arrow whose tip is the origin, with an optional hint beyond its tail. The pointer passes through it.
///
/// The hint is moved sideways once, when the arrow arrives on the stage, to stay clear of the screen's edges; it is not
/// moved again while the arrow follows the map.
class ClickArrow : public display::Container {
public:
    /// At 0 degrees it points down, and it turns clockwise. The hint stays upright.
    explicit ClickArrow(double degrees, const std::string& hint = {});

    void pointAt(display::Point place) { setPosition(place); }

protected:
    void onAddedToStage() override;

private:
    void turnTo(double degrees);

    DisplayObject* _arrow = nullptr;
    DisplayObject* _hint = nullptr;
    /// The arrow's height upright, and the gap beyond it.
    double _reach = 0;
};

} // namespace dialogs
