/*
 * Builds one battle around a level, runs it frame by frame and tears it down. `create` gathers
 * world, view and controls in one `Parts` object, fills the world from the level, and schedules
 * `showLayers`, which connects the frame signal and announces that the battle is on the screen.
 * From then on each frame passes through `advance` to the frame loop, while the world's win and
 * lose signals lead to `finish`. Two vector layers live in the output container rather than under
 * the game, so `free` removes them itself before the parts go.
 */
#include "game/Game.h"

#include "base/Math.h"
#include "data/Resources.h"
#include "display/Stage.h"
#include "game/BattleReports.h"
#include "game/BattleSound.h"
#include "game/FrameLoop.h"
#include "game/PlayerActions.h"
#include "game/hud/PanelInfo.h"
#include "game/input/CameraControl.h"
#include "game/input/MenuLayer.h"
#include "game/notices/Notices.h"
#include "game/strikes/PanelHelpers.h"
#include "levels/Level.h"
#include "progress/GameState.h"
#include "progress/Settings.h"

namespace game {
namespace {

using display::Container;
using progress::GameState;

// Turns the player's progress into the world's starting conditions. Until `readyToMapSelect`
// holds, the known enemies are left empty. The level adjusts the context last, so what it sets
// replaces the player's values.
world::BattleContext contextFor(const levels::Level& level, std::int32_t seed) {
    const GameState& player = GameState::getInstance();
    world::BattleContext context{
        .tables = data::Resources::getInstance().tables(),
        .skills = player.boughtSkills(),
        .difficulty = player.getState().difficulty,
        .knownEnemies = player.readyToMapSelect() ? player.getInfo().spawnedunits : world::UnitCodes{},
        .testLevel = player.isDebugrun(),
        .random = base::Random(seed),
        .clock = {},
    };
    level.adjust(context);
    return context;
}

Container& addLayer(Container& parent, std::string name) {
    auto& layer = parent.add<Container>();
    layer.setName(std::move(name));
    return layer;
}

} // namespace

/// All that lives from `create` to `free`. Each member may use those above it.
struct Game::Parts {
    // Members are built in the order of their declaration: the level first, since the world's
    // context reads it, and the two layers before the view that takes them. The reports and the
    // sound already follow the world when the body runs, so they are connected before `setup`
    // fills it. `Game::_parts` is assigned only after this constructor returns, so nothing run
    // from here may use the game's accessors.
    Parts(Game& game, std::unique_ptr<levels::Level> played, std::int32_t seed)
        : level(std::move(played)), world(contextFor(*level, seed)), gameView(addLayer(game, "gameView")),
          menuLayer(addLayer(game, "gpuMenuLayer")), battle{world,       orders,          view,
                                                            game._state, game._semaphore, menuLayer} {
        view.setupView(level->description());
        level->setup(world);
    }

    std::unique_ptr<levels::Level> level;
    world::World world;
    levels::Orders orders{world};
    Container& gameView;
    Container& menuLayer;
    view::View view{world, gameView, menuLayer};
    Battle battle;
    FrameLoop frameLoop{battle};
    /// These come once the level has filled the world.
    std::optional<Notices> notices;
    std::optional<PlayerActions> actions;
    std::optional<CameraControl> camera;
    display::Ref<PanelInfo> info;
    base::Connections reports = BattleReports::follow(world);
    base::Connections sound = BattleSound::follow(battle, level->announcesWaves());
    base::Connections connections;
};

Game::Game(Container& output) : _output(output) {
    setName("game");
    _current = this;
}

// A newer game may have taken `_current` already, so it is cleared only while it still names this
// one.
Game::~Game() {
    if (_current == this)
        _current = nullptr;
}

// Like the accessors below, this needs `_parts`, which is null before `create` and after `free`.
levels::Level& Game::level() const {
    return *_parts->level;
}

world::World& Game::world() const {
    return _parts->world;
}

levels::Orders& Game::orders() const {
    return _parts->orders;
}

view::View& Game::view() const {
    return _parts->view;
}

Container& Game::gpuMenuLayer() const {
    return _parts->menuLayer;
}

void Game::cancelActions() {
    _parts->actions->cancelAll();
}

void Game::create(std::unique_ptr<levels::Level> level, std::int32_t seed) {
    progress::Settings::getInstance().setGameSpeed(1);
    _parts = std::make_unique<Parts>(*this, std::move(level), seed);
    Parts& parts = *_parts;
    progress::LevelStatistics& statistics = GameState::getInstance().getState();
    statistics.LevelCode = parts.level->LEVELCODE;

    // The controls come first, as the strike panel in the HUD takes `actions->strikes`.
    addControls();
    addHud(!parts.level->mode.empty() || statistics.testlevel);

    parts.connections += parts.world.win.connect([this] { finish(won); });
    parts.connections += parts.world.lose.connect([this] { finish(lost); });
    parts.world.registerTrigger(world::TriggerStart{[&parts] { parts.orders.autoUpgrade(); }});
    parts.world.init();
    parts.level->preset(parts.world, parts.orders);
    // Allies that stand on the map from the start are to be seen before play begins.
    parts.view.render();
    // `showLayers` uses the parts, which is why `free` cancels this timer before it drops them.
    _showLayers = platform::Scheduler::getInstance().after(0, [this] { showLayers(); });
}

void Game::addControls() {
    Parts& parts = *_parts;
    // Both layers go in at index 0, so the game layer, added second, ends up beneath the input
    // layer.
    auto& input = _output.addChildAt(std::make_unique<MenuLayer>(_semaphore, parts.menuLayer), 0);
    _inputLayer = input;
    _gameLayer = _output.addChildAt(std::make_unique<Container>(), 0);
    _gameLayer->setName("DisplayListGameLayer");

    parts.notices.emplace(parts.battle, *this, input);
    parts.actions.emplace(parts.battle, parts.gameView, parts.notices->tips());
    parts.camera.emplace(parts.view.camera(), input, *parts.actions);
    parts.connections +=
        parts.notices->unitInfoRequested.connect([this](const std::string& code) { unitInfoRequested.emit(code); });
}

void Game::addHud(bool withTimer) {
    auto& info = add<PanelInfo>(withTimer);
    _parts->info = info;
    info.follow(world());
    info.on(display::Pointer::Down, [this] { _semaphore.stopDrag(); });
    add<PanelHelpers>(_parts->battle, _parts->actions->strikes);
}

void Game::showLayers() {
    // No frame reaches the frame loop before this connection, so the world's start triggers wait
    // for the first frame after it. The parts hold the connection, and dropping them ends it.
    _parts->connections += enterFrame().connect([this](double seconds) { advance(seconds); });
    _parts->connections += display::Stage::getInstance().keyDown.connect([this](platform::Key key) {
        if (key == platform::Key::Space && !_state.isBlocked())
            _state.togglePause();
    });
    texturesReady.emit();
    // A level can end the battle while it fills the world, before anyone listened for the end: one that grants no
    // lives is lost at once. Its end comes now that the battle is on the screen, as any other end would.
    if (world().isGameOver()) {
        finish(world().guard() == 0 ? lost : won);
        return;
    }
    if (!level().towerPresentation().empty())
        presentationRequested.emit(level().towerPresentation());
}

void Game::advance(double seconds) {
    _parts->camera->easeZoom();
    _parts->notices->setSteppedBack(_parts->actions->isBusy());
    _parts->frameLoop.advance(seconds);
    // After the frame's steps, and so also after the step that ends the battle: the clock agrees with the summary.
    if (PanelInfo* info = _parts->info.get())
        info->updateTimer(base::toInt(world().elapsed()));
}

// Setting the state first lets its listeners react, among them `PlayerActions`, which cancels any
// menu and aiming. The result is booked before it is emitted, so a listener of `won` or `lost`
// finds it in place.
void Game::finish(const base::Signal<>& result) {
    _state.set(State::GameOver);
    _parts->notices->close();
    BattleReports::bookGameOver(world());
    result.emit();
}

void Game::free() {
    _showLayers.cancel();
    // The widgets fall silent first, as they point into the parts.
    for (const auto& layer : {_gameLayer, _inputLayer})
        if (layer)
            layer->removeFromParent();
    removeChildren();
    _parts.reset();
    if (_current == this)
        _current = nullptr;
    removeFromParent();
}

} // namespace game
