/*
 * Builds a battle from a request, connects its signals to dialogs, and takes it down again. A
 * start loads the level, resets the game state and creates the game; the panel appears and the
 * start is announced only when the textures are ready. Leaving, restarting and a failed launch
 * share one closing routine, which empties the overlay and puts off stopping the GPU tree for a
 * moment. A single timer serves both that delayed stop and a delayed restart, so setting one
 * replaces the other.
 */
#include "app/launcher/GameLauncher.h"

#include "app/Timing.h"
#include "base/Log.h"
#include "base/Random.h"
#include "data/Resources.h"
#include "dialogs/FormLoadFailure.h"
#include "dialogs/FormSettings.h"
#include "dialogs/FormTowerPresentation.h"
#include "dialogs/FormUnitInfo.h"
#include "dialogs/ReloadLevelScreen.h"
#include "dialogs/gameover/FormLose.h"
#include "dialogs/gameover/FormSummary.h"
#include "dialogs/gameover/FormWin.h"
#include "dialogs/tutorial/Tutorial.h"
#include "display/Stage.h"
#include "game/Game.h"
#include "game/hud/PanelManageGame.h"
#include "levels/LevelManager.h"
#include "levels/LevelTest.h"
#include "media/Library.h"
#include "media/audio/BroadcastManager.h"
#include "media/audio/MusicManager.h"
#include "media/audio/SoundManager.h"
#include "platform/Window.h"
#include "progress/GameState.h"
#include "services/Analytics.h"
#include "world/World.h"

namespace app {
namespace {

using progress::GameState;

constexpr double CLOSING_SECONDS = 0.2;
/// Above the battle's two vector layers, and beneath every dialog.
constexpr std::size_t PANEL_DEPTH = 2;

display::Tree& gpuTree() {
    return display::Stage::getInstance().gpuTree();
}

std::unique_ptr<levels::Level> loadLevel(const progress::initialGamestate& request) {
    // A request that carries its own level data is a test level: it is parsed on the spot, with
    // the usage reports stopped first. Otherwise the number and type pick a stored level.
    if (request.leveldata.empty())
        return levels::LevelManager::getInstance().getLevel(request.levelnumber, request.type);
    services::Analytics::getInstance().stop();
    return levels::LevelTest::parse(request.leveldata, "test level", data::Resources::getInstance().tables());
}

/// Ask before building a dialog, which stores a new record.
BattleResult currentResult() {
    const GameState& state = GameState::getInstance();
    BattleResult result{.map = state.getLastPlayedMap(), .stars = state.getState().stars};
    // Its presence is what later marks the battle as a survival run, both for the choice of dialog
    // and for the recording of enemies.
    if (state.getState().isaddon)
        result.survival = state.getAddonTimeInfo();
    return result;
}

std::unique_ptr<dialogs::FormGameOver> makeGameOverDialog(bool won, bool survival) {
    // A win comes before the survival check, so the summary is shown only for a survival run that
    // was lost.
    if (won)
        return std::make_unique<dialogs::FormWin>();
    if (survival)
        return std::make_unique<dialogs::FormSummary>();
    return std::make_unique<dialogs::FormLose>();
}

} // namespace

GameLauncher::GameLauncher(display::Container& overlay, std::optional<std::int32_t> seed)
    : _overlay(overlay), _seed(seed) {
    gpuTree().stop();
}

GameLauncher::~GameLauncher() {
    if (_game)
        closeLevel();
}

void GameLauncher::startLevel(const progress::initialGamestate& request) {
    if (_game)
        return;
    // Without this, a battle started soon after another would lose its GPU tree: closed at 10.0 s
    // and started at 10.1 s, it would be stopped at 10.2 s.
    _afterClosing.cancel();
    // Kept for restartLevel, which starts the same request again.
    _request = request;
    _startTime = platform::Scheduler::getInstance().now();
    platform::Window::getInstance().setKeepAwake(true);
    gpuTree().start();
    // Before the battle is built, whose pictures would otherwise join those of the menus left behind.
    media::Library::getInstance().releaseUnused();
    try {
        createBattle();
    } catch (const std::exception& error) {
        failLaunch(error);
    }
}

void GameLauncher::createBattle() {
    std::unique_ptr<levels::Level> level = loadLevel(_request);
    // The loaded level decides the mode, and the game state must be reset with it before the game
    // is built.
    _request.mode = level->mode;
    GameState::getInstance().setDefault(_request);

    auto& game = gpuTree().add<game::Game>(_overlay);
    // Set before the steps that may throw, so that failLaunch can free a half-built game through
    // closeLevel.
    _game = game;
    game.listen(game.texturesReady, [this] { showBattle(); });
    game.listen(game.won, [this] { showGameOver(true); });
    game.listen(game.lost, [this] { showGameOver(false); });
    game.listen(game.unitInfoRequested, [this](const std::string& code) { _overlay.add<dialogs::FormUnitInfo>(code); });
    game.listen(game.presentationRequested,
                [this](const std::vector<int>& towers) { _overlay.add<dialogs::FormTowerPresentation>(towers); });
    // A given seed is used again for each battle, restarts included; otherwise each one draws a
    // new seed.
    game.create(std::move(level), _seed ? *_seed : base::Random::systemSeed());

    _tutorial = std::make_unique<dialogs::Tutorial>(game, game.level(), _overlay);
    services::Analytics::getInstance().TrackLevelStart(game.level().LEVELCODE);
}

void GameLauncher::failLaunch(const std::exception& error) {
    base::log::error("the level cannot be played: {}", error.what());
    // Read before closeLevel, which clears the reload screen out of the overlay. A failed restart
    // has to bring the menus back, while a failed first launch is only reported as such.
    const bool wasRestart = static_cast<bool>(_reloadScreen);
    closeLevel();
    // Added after closeLevel, which would have removed it with the rest of the overlay.
    _overlay.add<dialogs::FormLoadFailure>();
    if (wasRestart)
        menuRequested.emit(std::nullopt);
    else
        launchFailed.emit();
}

void GameLauncher::showBattle() {
    auto& panel = _overlay.addChildAt(std::make_unique<game::PanelManageGame>(_game->state()), PANEL_DEPTH);
    panel.listen(panel.playClick, [this] { _game->state().togglePause(); });
    panel.listen(panel.settingsClick, [this] { showPauseMenu(); });
    // After a restart the reload screen stays until now, and so covers the loading of the new
    // battle.
    if (_reloadScreen)
        _reloadScreen->removeFromParent();
    gameStarted.emit();
    // Once the menus that gave way to the battle have been destroyed, after this event.
    media::Library::getInstance().releaseUnusedSoon();
    // Measured from startLevel: begun at 12.0 s and ready at 13.5 s, the report says 1500.
    services::Analytics::getInstance().TrackTiming("Level", "Loading...", millisecondsSince(_startTime),
                                                   _game->level().LEVELCODE);
}

void GameLauncher::showPauseMenu() {
    auto& menu = _overlay.add<dialogs::FormSettings>(*_game);
    menu.listen(menu.resumeClick, [&menu] { menu.removeFromParent(); });
    menu.listen(menu.restartClick, [this] { restartLevel(); });
    menu.listen(menu.menuClick, [this] {
        // Closed before the signal, so that its listeners find no battle running. A battle left
        // from the pause menu has no result to pass on.
        closeLevel();
        menuRequested.emit(std::nullopt);
    });
}

void GameLauncher::showGameOver(bool won) {
    const BattleResult result = currentResult();
    auto& dialog = _overlay.addChild(makeGameOverDialog(won, result.survival.has_value()));
    // The result is captured by value, because the restarted battle resets the game state that it
    // was read from.
    dialog.listen(dialog.restartClick, [this, result] {
        restartLevel();
        replayed.emit(result);
    });
    dialog.listen(dialog.menuClick, [this, result, won] {
        // Must precede closeLevel, which frees the game whose world is asked here. After a lost
        // story battle the enemies met are not recorded.
        if (won || result.survival)
            GameState::getInstance().setSpawned(_game->world().knownEnemies());
        closeLevel();
        menuRequested.emit(result);
    });
}

void GameLauncher::closeLevel() {
    _quests.run();
    // The tutorial was built on the game and the overlay, so it goes before either is taken down.
    _tutorial.reset();
    // There may be no game: a launch also ends here when its level could not be loaded.
    if (_game)
        _game->free();
    _overlay.removeChildren();

    media::BroadcastManager::getInstance().stopBroadcast();
    media::SoundManager::getInstance().stopAllSfx();
    media::MusicManager::getInstance().setState(media::MusicMode::Menu);
    platform::Window::getInstance().setKeepAwake(false);
    // By then nothing draws the battle's pictures, and those that only it showed can go.
    _afterClosing = platform::Scheduler::getInstance().after(CLOSING_SECONDS, [] {
        gpuTree().stop();
        media::Library::getInstance().releaseUnused();
    });
}

void GameLauncher::restartLevel() {
    closeLevel();
    // Added after closeLevel has emptied the overlay, or it would vanish with the old battle.
    _reloadScreen = _overlay.add<dialogs::ReloadLevelScreen>();
    // Takes the place of the timer that closeLevel has just set, so the GPU tree is not stopped
    // between the two battles.
    _afterClosing = platform::Scheduler::getInstance().after(CLOSING_SECONDS, [this] { startLevel(_request); });
}

} // namespace app
