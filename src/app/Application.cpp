/*
 * Brings up what the game needs for a run and connects it to the runtime's signals. The
 * constructor builds `Services`, prepares window, stage and typefaces, connects the handlers and
 * only then creates the shell, which puts the first screen on the stage. From then on control
 * arrives through signals: between frames the network is polled and the save watched, changed
 * settings are passed on to the audio managers, and a loss of focus pauses the audio and writes
 * the save.
 */
#include "app/Application.h"

#include "app/Main.h"
#include "app/Timing.h"
#include "app/startup/ArchiveCheck.h"
#include "app/title/TitleBackdrop.h"
#include "base/Utf8.h"
#include "base/WorkerPool.h"
#include "data/AssetManager.h"
#include "data/GlobalVars.h"
#include "data/Resources.h"
#include "data/ScreenGeometry.h"
#include "display/Runtime.h"
#include "levels/LevelManager.h"
#include "media/Library.h"
#include "media/audio/BroadcastManager.h"
#include "media/audio/MusicManager.h"
#include "media/audio/SoundManager.h"
#include "media/pictures/PictureFile.h"
#include "media/pictures/TexturesAsset.h"
#include "media/text/FontsAsset.h"
#include "progress/GameState.h"
#include "progress/Save.h"
#include "progress/Settings.h"
#include "services/User.h"
#include "services/analytics/ExceptionManager.h"
#include "services/analytics/GameAnalytics.h"
#include "services/archive/AssetDownload.h"
#include "services/cloud/ConfiguredSignIn.h"
#include "view/animations/AnimationCache.h"

namespace app {
namespace {

data::Locale localeOf(std::string_view language) {
    return data::findLocale(base::utf8::toUpper(language)).value_or(data::DEFAULT_LANG);
}

} // namespace

// Members are built in the order of their declaration and destroyed in reverse, so an initializer
// may use only members above its own. `connections` stands last so that the handlers are cut off
// first; then the shell goes, and after it the services that both use.
struct Application::Services {
    Services(const platform::Window& window, const ApplicationOptions& options)
        : config(options.settings, options.touch), assets(options.packageDirectory, options.storageDirectory),
          geometry(window.pixelWidth(), window.pixelHeight(), window.dpi()),
          save(options.storageDirectory, {resources.tables(), storyLevels()}, localeOf(options.systemLanguage)) {
        // Set only now that the save is open, because the locale comes from its preferences.
        globals.resolution = geometry.resolution();
        globals.locale = save.preferences().locale;
    }

    /// A shorter level list must not cut the saves short.
    [[nodiscard]] std::size_t storyLevels() const {
        // Reads `config` and `levels`, so both must be built before `save`. With a configured
        // count of 30 and a list of 24, the save is still given 30.
        return static_cast<std::size_t>(std::max(config.levelcount, levels.levelsCount()));
    }

    data::AppConfig config;
    data::AssetManager assets;
    data::ScreenGeometry geometry;
    data::GlobalVars globals;
    data::Resources resources;
    base::WorkerPool workers;

    services::HttpClient http;
    services::AssetDownload download{assets, http, archiveCheck(resources.tables())};
    std::unique_ptr<services::Analytics> analytics = services::makeAnalytics(http);
    services::ExceptionManager exceptions{*analytics};
    services::ConfiguredSignIn signIn{config.userId};
    services::User user{signIn, http};

    media::Library library;
    /// The title picture is decoded on a worker while this thread reads the levels and the save.
    bool titlePrefetched = (TitleBackdrop::prefetchPicture(geometry.resolution()), true);
    levels::LevelManager levels{assets, resources.tables()};
    progress::Save save;
    progress::Settings settings{save};
    progress::GameState state{save, resources.tables()};

    media::TexturesAsset textures;
    media::MusicManager music;
    media::SoundManager sounds;
    media::BroadcastManager radio;
    view::AnimationCache animations;

    GpuPreloader preloader{download};
    // Empty until the end of the `Application` constructor, which is why `watchSave` checks it.
    std::optional<Main> shell;
    base::Connections connections;
};

Application::Application(display::Runtime& runtime, const ApplicationOptions& options)
    : _runtime(runtime), _services(std::make_unique<Services>(runtime.window(), options)) {
    Services& services = *_services;
    runtime.window().setKeepAwake(true);
    runtime.window().setIcon(services.assets.read("assets/icon.png", media::decodePicture));
    runtime.stage().setSize(services.geometry.fillWidth, services.geometry.fillHeight);
    media::FontsAsset::registerTypefaces();

    wireOnlineServices();
    wireSettings();
    watchSave();
    services.connections += runtime.focusChanged.connect([this](bool focused) { onFocusChanged(focused); });
    services.connections += runtime.quitRequested.connect([&services] { services.save.applyAndWait(); });

    services.analytics->TrackTiming("Application", "Loading...", millisecondsSince(), "Application.apk");
    // Comes last because the shell builds its first screen at once, and by now the typefaces, the
    // stage size and the settings are in place.
    services.shell.emplace(services.preloader, services.http, options.battleSeed);
}

// Defined here, where `Services` is complete: the `unique_ptr` could not destroy a type that the
// header only declares.
Application::~Application() = default;

bool Application::hasFailedToStart() const {
    return _services->shell->hasFailedToStart();
}

GameLauncher& Application::gameLauncher() {
    return _services->shell->gameLauncher();
}

void Application::wireOnlineServices() {
    Services& services = *_services;
    services.connections += _runtime.betweenFrames.connect([&services] {
        services.http.poll();
        services.signIn.poll();
    });
    // `std::current_exception` is null outside a handler, so this signal has to be emitted while
    // the exception is being caught.
    services.connections += _runtime.uncaughtException.connect(
        [&services] { services.exceptions.capture(std::current_exception(), millisecondsSince()); });
    services.connections += progress::Achievements::getInstance().achieved.connect([&services](int code) {
        // A code without its last digit is its group: 37 belongs to group 3. Achievements of the
        // difficulty group are not reported.
        if (code / 10 != static_cast<int>(progress::AchievementGroup::Difficulty))
            services.analytics->TrackNewAchieve(code);
    });
}

/// Progress that cannot be written is kept and tried again; the player is told once a run. A store that cannot be
/// read is set aside, and the player, who finds the slots empty, is told why, in a later run if not in this one.
void Application::watchSave() {
    Services& services = *_services;
    services.connections += _runtime.betweenFrames.connect([&services, toldFailure = false]() mutable {
        if (!services.shell)
            return;
        // Asked again each frame until it is shown: the shell refuses unless the slot panel is
        // open and no other notice stands, and the store is marked as told only once the notice is
        // up.
        if (services.save.openedUnreadable() && services.shell->showUnreadableSave())
            services.save.toldUnreadable();
        // Set only when the notice really appeared, so a failure during the start-up screen is
        // told afterwards if it still lasts.
        if (!toldFailure && services.save.failing())
            toldFailure = services.shell->showSaveFailure();
    });
}

void Application::wireSettings() {
    Services& services = *_services;
    const progress::Settings& settings = services.settings;
    // Applies the saved value at once and again on each change; connecting alone would leave the
    // saved settings without effect until the player changed one.
    const auto follow = [&services](base::Signal<>& changed, auto apply) {
        apply();
        services.connections += changed.connect(apply);
    };
    follow(services.settings.musicChanged, [&] { media::SoundManager::setAllowMusic(settings.music()); });
    follow(services.settings.sfxChanged, [&] { services.sounds.setAllowSFX(settings.sfx()); });
    follow(services.settings.broadcastChanged, [&] { services.radio.setAllowBroadcast(settings.broadcast()); });
    follow(services.settings.qualityChanged,
           [&] { services.sounds.setMaxIdenticalSounds(settings.maxIdenticalSounds()); });
}

void Application::onFocusChanged(bool focused) {
    Services& services = *_services;
    _runtime.stage().gpuTree().setSuspended(!focused);
    if (focused) {
        services.sounds.resume(media::PauseReason::Focus);
        services.music.resume(media::PauseReason::Focus);
    } else {
        services.sounds.pause(media::PauseReason::Focus);
        services.music.pause(media::PauseReason::Focus);
        // Waits for the write, since a program in the background can be ended without
        // `quitRequested` ever being emitted.
        services.save.applyAndWait();
    }
}

} // namespace app
