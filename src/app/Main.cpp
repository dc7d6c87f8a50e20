#include "app/Main.h"

#include "app/Timing.h"
#include "app/startup/SaveNotice.h"
#include "app/startup/StartUpScreen.h"
#include "app/title/TitleBackdrop.h"
#include "app/title/TitleMenu.h"
#include "data/AppConfig.h"
#include "data/GlobalVars.h"
#include "data/ScreenGeometry.h"
#include "display/Stage.h"
#include "media/Library.h"
#include "media/audio/MusicManager.h"
#include "platform/Heap.h"
#include "platform/Window.h"
#include "progress/GameState.h"
#include "progress/Save.h"
#include "screens/map/PanelStar.h"
#include "screens/map/ScreenLevels.h"
#include "screens/slots/SaveSelectPanel.h"
#include "services/Analytics.h"
#include "widgets/buttons/ButtonSimple.h"
#include "widgets/buttons/PanelSound.h"
#include "widgets/decorations/MainBackground.h"

namespace app {
namespace {

using screens::SaveSelectPanel;
using screens::ScreenLevels;

constexpr const char* BACKGROUND_NAME = "screensBG";
constexpr double SAVE_PANEL_MARGIN = 40;

display::Tree& vectorTree() {
    return display::Stage::getInstance().vectorTree();
}

void showResult(ScreenLevels& map, const BattleResult& result) {
    if (result.survival)
        map.Update(*result.survival);
    else
        map.Update(result.map, result.stars);
}

display::Container& addLayer(std::string name) {
    auto& layer = vectorTree().add<display::Container>();
    layer.setName(std::move(name));
    return layer;
}

} // namespace

Main::Main(GpuPreloader& preloader, services::HttpClient& http, std::optional<std::int32_t> battleSeed)
    : _preloader(preloader), _menuContainer(addLayer("mainMenuContainer")),
      _displayListContainer(addLayer("mainDisplaylistContainer")),
      _gameLauncher(std::in_place, _displayListContainer, battleSeed), _ads(http) {
    startAds();
    // Built before the saved language is taken up: the first start-up screen speaks the default language.
    addMainScreen(data::DEFAULT_LANG);
}

/// Widgets undo their work as they leave the stage, for which they need the services that outlive the shell.
Main::~Main() {
    _gameLauncher.reset();
    display::Stage::getInstance().clear();
}

bool Main::showSaveFailure() {
    if (_menuContainer.findByName(StartUpScreen::NAME) || saveNotice())
        return false;
    vectorTree().add<SaveNotice>(SaveNotice::FAILURE, "SAVEFAILED");
    placeSaveNotice();
    return true;
}

bool Main::showUnreadableSave() {
    if (!_menuContainer.findByName(SaveSelectPanel::NAME) || saveNotice())
        return false;
    vectorTree().add<SaveNotice>(SaveNotice::UNREADABLE, "SAVEUNREADABLE");
    placeSaveNotice();
    return true;
}

/// Only one at a time: two would stand in one place.
SaveNotice* Main::saveNotice() const {
    for (const char* name : {SaveNotice::FAILURE, SaveNotice::UNREADABLE})
        if (auto* notice = dynamic_cast<SaveNotice*>(vectorTree().findByName(name)))
            return notice;
    return nullptr;
}

/// The slot panel covers the status line, so the words stand above it; on the title they keep clear of its flags.
void Main::placeSaveNotice() {
    SaveNotice* notice = saveNotice();
    if (!notice)
        return;
    if (const display::DisplayObject* panel = _menuContainer.findByName(SaveSelectPanel::NAME))
        notice->standAbove(panel->stageBounds().y);
    else if (const display::DisplayObject* menu = _menuContainer.findByName(TitleMenu::NAME))
        notice->standAtStatus(menu->stageBounds().bottom());
    else
        notice->standAtStatus();
}

void Main::startAds() {
    const auto& config = data::AppConfig::getInstance();
    if (config.adsEnabled && !config.adsUrl.empty())
        _ads.init(config.adsUrl, addLayer("ads"), std::make_unique<widgets::ButtonClose>("adClose"));
}

void Main::addMainScreen(data::Locale locale) {
    _menuContainer.removeChildren();
    _menuContainer.add<TitleBackdrop>(locale);
    auto& startUp = _menuContainer.add<StartUpScreen>(_preloader);
    startUp.listen(startUp.completed, [this] { finishStartUp(); });
    startUp.listen(startUp.failed, [this] { _failedToStart = true; });
}

void Main::finishStartUp() {
    platform::Window::getInstance().setKeepAwake(false);
    platform::heap::endLoading();
    showPlayBtn();
    preloadBattles();
    services::Analytics::getInstance().TrackTiming("GpuPreloader", "finished", millisecondsSince(), "resources");
}

void Main::preloadBattles() {
    // Only after the heap has been handed back, so that each large picture takes memory of its own, which goes back
    // to the system as soon as it is freed. A failure is reported once, and each battle then says that it cannot be
    // played.
    _battlePreloading = platform::Scheduler::getInstance().every(0, [this] {
        bool remaining = false;
        try {
            remaining = _preloader.preloadBattles();
        } catch (...) {
            _battlePreloading.cancel();
            throw;
        }
        if (!remaining)
            _battlePreloading.cancel();
    });
}

void Main::showPlayBtn() {
    auto& menu = _menuContainer.add<TitleMenu>();
    menu.listen(menu.localeChosen, [this](data::Locale locale) { changeLocale(locale); });
    menu.listen(menu.started, [this, &menu] {
        menu.removeFromParent();
        showSaveScreen();
    });
    placeSaveNotice();
    media::MusicManager::getInstance().setState(media::MusicMode::Main);
}

void Main::changeLocale(data::Locale locale) {
    auto& save = progress::Save::getInstance();
    if (std::exchange(save.preferences().locale, locale) == locale)
        return;
    save.apply();
    data::GlobalVars::getInstance().locale = locale;
    addMainScreen(locale);
    placeSaveNotice();
}

void Main::showSaveScreen() {
    auto& panel = _menuContainer.add<SaveSelectPanel>();
    panel.setPosition((data::fillWidth() - SaveSelectPanel::WIDTH) / 2,
                      data::fillHeight() - SaveSelectPanel::HEIGHT - SAVE_PANEL_MARGIN);
    placeSaveNotice();
    // Not `listen`, which ends with the panel's removal: the panel has removed itself when it says so.
    panel.closed
        .connect([this] {
            if (progress::GameState::getInstance().readyToMapSelect())
                addLevelsScreen();
            else
                showPlayBtn();
        })
        .release();
}

void Main::addScreensBG() {
    addBackground();
    _menuContainer.add<screens::PanelStar>(progress::GameState::getInstance().gettotalStars());
    auto& sound = _menuContainer.add<widgets::PanelSound>();
    sound.setX(data::fillWidth() - sound.width());
}

display::DisplayObject& Main::addBackground() {
    auto background = std::make_unique<widgets::MainBackground>(data::fillWidth(), data::fillHeight());
    background->setName(BACKGROUND_NAME);
    return _menuContainer.addChildAt(std::move(background), 0);
}

void Main::addLevelsScreen() {
    _menuContainer.removeChildren();
    // The title's picture alone fills several screens. The sweep would free it a little later anyway.
    media::Library::getInstance().releaseUnusedSoon();
    addScreensBG();
    auto& map = _menuContainer.add<ScreenLevels>();
    map.listen(map.noScreen, [this] {
        _menuContainer.removeChildren();
        _menuContainer.add<TitleBackdrop>(data::GlobalVars::getInstance().locale);
        showPlayBtn();
    });
    followLauncher(map);
    media::MusicManager::getInstance().setState(media::MusicMode::Menu);
}

void Main::followLauncher(ScreenLevels& map) {
    GameLauncher& launcher = gameLauncher();
    map.listen(map.launchClick,
               [&launcher](const progress::initialGamestate& request) { launcher.startLevel(request); });
    map.listen(launcher.gameStarted, [this, &map] {
        map.gameStarted.emit();
        // Beneath a battle it cannot be seen, and its picture and flattened layer would hold two screens' worth.
        // A restarted battle finds it gone.
        if (display::DisplayObject* background = _menuContainer.findByName(BACKGROUND_NAME))
            background->removeFromParent();
    });
    map.listen(launcher.launchFailed, [&map] { map.launchFailed.emit(); });
    map.listen(launcher.replayed, [&map](const BattleResult& result) { showResult(map, result); });
    map.listen(launcher.menuRequested, [this, &map](const std::optional<BattleResult>& result) {
        if (result && _ads.ads())
            _ads.showAds(AdsType::Preloader, [this, &map, result] { returnToMap(map, result); });
        else
            returnToMap(map, result);
    });
}

/// Once the map is back in its place, so that the player sees the stars fill and the next tile open.
void Main::returnToMap(ScreenLevels& map, const std::optional<BattleResult>& result) {
    display::DisplayObject& background = addBackground();
    background.setAlpha(0);
    background.tween(ScreenLevels::SLIDE_SECONDS).alpha(1).ease(display::Ease::OutCubic);
    _menuContainer.setVisible(true);
    map.slideBack([&map, result] {
        if (result)
            showResult(map, *result);
    });
}

} // namespace app
