/*
 * Keeps one view point and one zoom, and lays two containers out by them. Moving, zooming and
 * dragging all pass through setViewPoint, which clamps the point to what the zoom allows before
 * the containers are placed.
 */
#include "view/Camera.h"

#include "view/Projection.h"

#include <algorithm>

namespace view {
namespace {

constexpr double SMALL_SCREEN_ZOOM = 1.3;
/// In the north-west; the clamp pulls it in as far as the zoom demands.
constexpr world::Point3D START{-39.94, 14.53, 0};

/// A shake stops at the map's edge, so that nothing behind the map flickers into sight.
double shaken(double centre, double shake, double halfWindow) {
    // With a half window of 200 and a centre of 210, a shake of -20 gives 200, not 190. A centre
    // already below 200 is not moved back at all.
    return std::max(centre + shake, std::min(centre, halfWindow));
}

} // namespace

Camera::Camera(display::Container& battlefield, display::Container& widgets, display::Point window, bool smallScreen)
    : Target(world::Position3D(START)), _battlefield(battlefield), _widgets(widgets), _window(window),
      _softMinZoom(smallScreen ? SMALL_SCREEN_ZOOM : MIN_ZOOM), _zoom(_softMinZoom) {
    // The factor leaves the zoom as it is; the call clamps the start point and places both layers
    // for the first time.
    zoom(1);
}

void Camera::iteration(double deltaTime) {
    Target::iteration(deltaTime);
    setViewPoint(position());
}

void Camera::setViewPoint(world::Point3D point) {
    // At zoom 1 the slack is 0 and the view is fixed on the origin; at zoom 2 it is a quarter of
    // the window each way, in world units.
    const display::Point slack = _window * ((1 - 1 / _zoom) / 2 / Projection::scale());
    // Northward distances are drawn shorter, so the same pixels hold more world units.
    const double slackNorth = slack.y / Projection::groundSqueeze();
    point.x = std::clamp(point.x, -slack.x, slack.x);
    point.y = std::clamp(point.y, -slackNorth, slackNorth);
    setPosition(world::Position3D(point));
    place();
}

void Camera::zoom(double factor) {
    // A NaN would pass through the clamp and stay in the zoom for good.
    if (std::isfinite(factor))
        _zoom = std::clamp(_zoom * factor, MIN_ZOOM, MAX_ZOOM);
    // Zooming out shrinks the slack, so the old point may have to move inward.
    setViewPoint(position());
}

void Camera::drag(display::Point offset) {
    // At zoom 2, a drag of 20 stage points moves the view by 10 map pixels.
    const display::Point step = offset * (1 / (Projection::scale() * _zoom));
    setViewPoint(position() + world::Point3D{-step.x, step.y, 0});
}

void Camera::place() {
    const display::Point exact = Projection::toMap(position());
    // Whole map pixels, for both layers alike.
    const display::Point centre{std::trunc(exact.x), std::trunc(exact.y)};
    const display::Point halfWindow = _window * (0.5 / _zoom);
    for (display::Container* layer : {&_battlefield, &_widgets}) {
        layer->setPosition(_window * 0.5);
        layer->setScale(_zoom);
    }
    _widgets.setPivot(centre);
    _battlefield.setPivot(shaken(centre.x, _shake.x, halfWindow.x), shaken(centre.y, _shake.y, halfWindow.y));
}

} // namespace view
