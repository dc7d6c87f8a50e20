#pragma once

#include "display/scene/Container.h"
#include "media/audio/BroadcastManager.h"
#include "view/Camera.h"
#include "view/Layers.h"
#include "view/Projection.h"
#include "view/markers/GroundMarkers.h"

#include <memory>
#include <optional>

namespace levels {
struct LevelDescription;
}
namespace world {
class Unit;
class World;
} // namespace world

namespace view {

/// Draws one battle, and makes it heard. It follows the world by its signals and never changes how the battle goes.
///
/// In each frame of play call `prepare`, then `iteration` after each step of the world, then `render`. Dropping the
/// view takes everything that it drew and every sound that it held with it; the world and the two containers may end
/// before or after it.
class View {
public:
    /// The battlefield is built in `gpuOutput`. `gpuMenuLayer` holds the widgets that are pinned to the map, and is
    /// scrolled and zoomed with it. Build the view before the world gets its first unit.
    View(world::World& world, display::Container& gpuOutput, display::Container& gpuMenuLayer);
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    ~View();

    /// Loads the level's terrain setting, and draws its map and its warning zones. Throws `base::Error` when the
    /// setting lacks one of the map's pictures.
    void setupView(const levels::LevelDescription& level);

    void prepare();
    void iteration(double deltaTime) { _camera.iteration(deltaTime); }
    void render();

    /// Zoom, drag and their limits.
    [[nodiscard]] Camera& camera() { return _camera; }
    /// Strike markers and range circles.
    [[nodiscard]] GroundMarkers& markers() { return _markers; }
    [[nodiscard]] const Layers& layers() const { return *_layers; }

    /// Between the world and map pixels, the coordinates of both containers.
    [[nodiscard]] static display::Point transform3DToScreen(const world::Point3D& point) {
        return Projection::toMap(point);
    }
    [[nodiscard]] static world::Point3D transformScreenTo3DZ0(display::Point point) {
        return Projection::toGround(point);
    }

    /// A radio line, from the middle or from where its speaker is seen.
    static void playBroadcast(std::string_view code, const std::optional<world::Point3D>& speaker = {},
                              media::BroadcastMode mode = media::BroadcastMode::Default);

private:
    struct Parts;

    template <typename Subject, typename Listener>
    void follow(base::Signal<Subject>& signal, Listener listener);
    void showKill(const world::Unit& victim);

    world::World& _world;
    display::Ref<Layers> _layers;
    Camera _camera;
    GroundMarkers _markers;
    std::unique_ptr<Parts> _parts;
    base::Connections _connections;
};

} // namespace view
