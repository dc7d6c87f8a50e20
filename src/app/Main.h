#pragma once

#include "app/ads/AdManager.h"
#include "app/launcher/GameLauncher.h"
#include "app/startup/GpuPreloader.h"
#include "data/GlobalConstants.h"
#include "platform/Scheduler.h"

namespace screens {
class ScreenLevels;
}

namespace app {

class SaveNotice;

/// The shell: leads the player from the start-up through the title screen and the save slots to the level map, and
/// passes between that map and the launcher.
///
/// It owns the vector tree's content: the menu container, and above it the container of a battle's layers and dialogs.
class Main {
public:
    Main(GpuPreloader& preloader, services::HttpClient& http, std::optional<std::int32_t> battleSeed);
    ~Main();

    [[nodiscard]] bool hasFailedToStart() const { return _failedToStart; }
    [[nodiscard]] GameLauncher& gameLauncher() { return *_gameLauncher; }
    /// Says that progress cannot be saved, over everything, once the start-up's own status line has gone. False while
    /// that is shown.
    bool showSaveFailure();
    /// Says that the saved progress could not be read and that the damaged file is kept, once the slot panel is
    /// shown. False until then.
    bool showUnreadableSave();

private:
    [[nodiscard]] SaveNotice* saveNotice() const;
    void placeSaveNotice();
    void startAds();
    void addMainScreen(data::Locale locale);
    void finishStartUp();
    void preloadBattles();
    void showPlayBtn();
    void changeLocale(data::Locale locale);
    void showSaveScreen();
    void addScreensBG();
    /// Beneath everything else in the menu container.
    display::DisplayObject& addBackground();
    void addLevelsScreen();
    void followLauncher(screens::ScreenLevels& map);
    void returnToMap(screens::ScreenLevels& map, const std::optional<BattleResult>& result);

    GpuPreloader& _preloader;
    platform::Timer _battlePreloading;
    display::Container& _menuContainer;
    display::Container& _displayListContainer;
    std::optional<GameLauncher> _gameLauncher;
    AdManager _ads;
    bool _failedToStart = false;
};

} // namespace app
