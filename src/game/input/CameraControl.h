#pragma once

#include "base/Connection.h"

namespace view {
class Camera;
}

namespace game {

class MenuLayer;
class PlayerActions;

/// Moves the camera as the map input layer asks, and eases a zoom that was left beyond its soft limits back inside.
class CameraControl {
public:
    CameraControl(view::Camera& camera, MenuLayer& input, PlayerActions& actions);

    /// Call it on every frame, in every state.
    void easeZoom();

private:
    void zoom(double factor);

    view::Camera& _camera;
    const MenuLayer& _input;
    PlayerActions& _actions;
    base::Connections _connections;
};

} // namespace game
