#pragma once

#include "app/launcher/Quests.h"
#include "display/scene/Container.h"
#include "platform/Scheduler.h"
#include "progress/InitialGamestate.h"
#include "progress/LevelStatistics.h"

#include <optional>

namespace dialogs {
class Tutorial;
}
namespace game {
class Game;
}

namespace app {

/// What the level map needs to know of a finished battle.
struct BattleResult {
    /// From 1.
    int map = 0;
    /// 0 after a defeat.
    int stars = 0;
    /// Set after a survival run, which changes no story tile.
    std::optional<progress::AddonTimeInfo> survival;
};

/// Runs one battle at a time: starts it, opens the dialogs that it asks for, and restarts or closes it. The GPU tree
/// runs, and the device stays awake, only while there is a battle.
class GameLauncher {
public:
    /// `overlay` takes the battle's vector layers, its panel and its dialogs. Without a `seed` each battle draws one.
    GameLauncher(display::Container& overlay, std::optional<std::int32_t> seed);
    ~GameLauncher();

    /// The battle is on the screen.
    base::Signal<> gameStarted;
    /// The level could not be started, and the player has been told. No battle runs.
    base::Signal<> launchFailed;
    /// The player replays a finished battle. The map, hidden beneath the new one, may take its result at once.
    base::Signal<const BattleResult&> replayed;
    /// The battle has been closed and the menus should come back: with its result when it was played to its end,
    /// which the map should show once it stands in its place again.
    base::Signal<const std::optional<BattleResult>&> menuRequested;

    /// Does nothing while a battle runs.
    void startLevel(const progress::initialGamestate& request);
    void closeLevel();
    void restartLevel();

private:
    void createBattle();
    void failLaunch(const std::exception& error);
    void showBattle();
    void showPauseMenu();
    void showGameOver(bool won);

    display::Container& _overlay;
    std::optional<std::int32_t> _seed;
    Quests _quests;
    progress::initialGamestate _request;
    double _startTime = 0;
    display::Ref<game::Game> _game;
    std::unique_ptr<dialogs::Tutorial> _tutorial;
    display::Ref<display::DisplayObject> _reloadScreen;
    platform::Timer _afterClosing;
};

} // namespace app
