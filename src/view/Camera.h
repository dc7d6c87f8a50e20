#pragma once

#include "display/scene/Container.h"
#include "world/units/Target.h"

namespace view {

/// Scrolls and zooms the battlefield and the widgets that are pinned to it. What it shows never leaves the window
/// that it has at zoom 1.
class Camera : public world::Target {
public:
    static constexpr double MIN_ZOOM = 1;
    static constexpr double MAX_ZOOM = 3;
    static constexpr double SOFT_MAX_ZOOM = 2;

    /// `window` is the fill area. A small screen starts, and comes to rest, a little zoomed in.
    Camera(display::Container& battlefield, display::Container& widgets, display::Point window, bool smallScreen);

    void iteration(double deltaTime) override;
    /// Looks at the nearest allowed point.
    void setViewPoint(world::Point3D point);
    void zoom(double factor);
    /// By an offset in stage points.
    void drag(display::Point offset);
    /// Displaces the battlefield but not the widgets, from the next move on.
    void setShake(display::Point shake) { _shake = shake; }

    [[nodiscard]] double currentZoom() const { return _zoom; }
    [[nodiscard]] double softMinZoom() const { return _softMinZoom; }

private:
    void place();

    display::Container& _battlefield;
    display::Container& _widgets;
    display::Point _window;
    double _softMinZoom;
    double _zoom;
    display::Point _shake;
};

} // namespace view
