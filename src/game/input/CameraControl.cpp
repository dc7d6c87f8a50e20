/*
 * Turns the input layer's drags and zooms into camera moves, and after each one has the ring menu
 * follow the map.
 */
#include "game/input/CameraControl.h"

#include "game/PlayerActions.h"
#include "game/input/MenuLayer.h"

namespace game {
namespace {

constexpr double EASE_IN_FACTOR = 1.005;
constexpr double EASE_OUT_FACTOR = 0.995;

} // namespace

CameraControl::CameraControl(view::Camera& camera, MenuLayer& input, PlayerActions& actions)
    : _camera(camera), _input(input), _actions(actions) {
    _connections += input.grabbed.connect([this] { _actions.waves.hideHints(); });
    _connections += input.mouseDrag.connect([this](display::Point offset) {
        _camera.drag(offset);
        _actions.locations.followMap();
    });
    // An open ring menu blocks the player's zoom, but not `easeZoom`, so `zoom` must still update
    // the menu's place.
    _connections += input.zoomed.connect([this](double factor) {
        if (!_actions.locations.isMenuOpen())
            zoom(factor);
    });
}

// Runs on each frame and waits until the touch ends, so that it never pulls against the player's
// fingers.
void CameraControl::easeZoom() {
    if (_input.isTouched())
        return;
    if (_camera.currentZoom() < _camera.softMinZoom())
        zoom(EASE_IN_FACTOR);
    if (_camera.currentZoom() > view::Camera::SOFT_MAX_ZOOM)
        zoom(EASE_OUT_FACTOR);
}

void CameraControl::zoom(double factor) {
    _camera.zoom(factor);
    _actions.locations.followMap();
}

} // namespace game
