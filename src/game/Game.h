#pragma once

#include "display/scene/Container.h"
#include "game/BattleState.h"
#include "game/input/Semaphore.h"
#include "platform/Scheduler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace levels {
class Level;
class Orders;
} // namespace levels
namespace view {
class View;
}
namespace world {
class World;
}

namespace game {

/// One battle, from its level to its end: it owns the world, the view and the HUD, and wires them to each other. The
/// work is done by the classes beside it.
///
///     auto& game = stage.gpuTree().add<Game>(vectorContainer);
///     game.create(std::move(level), seed); // after GameState::setDefault
///     ...
///     game.free();
///
/// Its signals and the world's may come in the middle of a step, so their listeners must not call `free`.
class Game : public display::Container {
public:
    /// The battle puts its two vector layers at the bottom of `output`, which must outlive it.
    explicit Game(display::Container& output);
    ~Game() override;

    /// The battle being played, from its construction until `free`; otherwise null.
    [[nodiscard]] static Game* getInstance() { return _current; }

    /// Builds the battle, paused. When this throws, `free` is all that is left to call.
    void create(std::unique_ptr<levels::Level> level, std::int32_t seed);
    /// Ends the battle and takes it off the stage.
    void free();

    /// On the tick after `create`, and always before the world's start triggers: the battle is wholly on the screen.
    base::Signal<> texturesReady;
    /// Just after `texturesReady`, with the item codes of the new units that the level presents, if it has any.
    base::Signal<const std::vector<int>&> presentationRequested;
    /// A new-enemy tip was clicked: show the card of this unit code. The tip fades once nothing blocks the battle.
    base::Signal<const std::string&> unitInfoRequested;
    /// One of the two, once, after the result has been booked.
    base::Signal<> won, lost;

    /// Play, pause and game over, and the holds by which dialogs and tutorial screens pause the battle.
    [[nodiscard]] BattleState& state() { return _state; }
    [[nodiscard]] const Semaphore& semaphore() const { return _semaphore; }

    // From `create` until `free`
    [[nodiscard]] levels::Level& level() const;
    [[nodiscard]] world::World& world() const;
    [[nodiscard]] levels::Orders& orders() const;
    [[nodiscard]] view::View& view() const;
    /// Scrolls and zooms with the map: its `localToGlobal` turns map pixels into stage points.
    [[nodiscard]] display::Container& gpuMenuLayer() const;
    /// The lowest vector layer, beneath the map's input layer: what lies in it blocks nothing.
    [[nodiscard]] display::Container& displayListGameLayer() const { return *_gameLayer; }

    /// Ends any aiming, and takes hints and the ring menu off the screen at once.
    void cancelActions();

private:
    struct Parts;

    void addControls();
    void addHud(bool withTimer);
    void showLayers();
    void advance(double seconds);
    void finish(const base::Signal<>& result);

    static inline Game* _current = nullptr;

    display::Container& _output;
    display::Ref<display::Container> _gameLayer;
    display::Ref<display::Container> _inputLayer;
    BattleState _state;
    Semaphore _semaphore;
    std::unique_ptr<Parts> _parts;
    platform::Timer _showLayers;
};

} // namespace game
