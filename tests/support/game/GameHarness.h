#pragma once

#include "app/Application.h"
#include "base/Log.h"
#include "progress/InitialGamestate.h"
#include "support/DisplayHarness.h"
#include "support/headless/TemporaryDirectory.h"

namespace game {
class Game;
}

namespace support {

/// The whole game, off screen, with private storage of its own and the same seed for every battle. An error that
/// reaches the main loop fails the test.
///
/// Nothing of one harness reaches the next: its storage, its services and its log are its own. What the game logs is
/// kept, not printed, and is shown when the test has failed while the harness lived.
class GameHarness : public DisplayHarness {
public:
    explicit GameHarness(const HarnessOptions& harnessOptions = {});

    /// Change these before `start`.
    app::ApplicationOptions options;
    /// What has reached the main loop so far. A test that expects errors clears it.
    std::vector<std::string> uncaughtErrors;

    /// Starts the game, as a new run on the same storage, and waits for the start button or a failed start-up. The
    /// workers may still be loading what only battles need.
    void start();
    /// Ends the run as closing the window would.
    void quit();
    /// From the title screen to the level map, by pointer, and on until its previews are in. Starts the game if it is
    /// not running.
    void openMap(int slot = 0);
    /// From the level map into a battle by the pointer, through its briefing. The level must be open.
    void launchFromMap(const progress::initialGamestate& request);
    /// Straight into any battle, past the menus, and on to its first frame. Opens the map if no slot is in use.
    void launch(const progress::initialGamestate& request);
    /// Clicks through the dialogs and tutorial screens that block the battle.
    void dismissOverlays();

    /// Steps until an object of this name is shown and has come to rest. Throws when it never does.
    display::DisplayObject& await(std::string_view name);
    /// Waits for the object, and clicks it.
    void tap(std::string_view name) { click(await(name)); }
    [[nodiscard]] bool shows(std::string_view name);
    /// Steps until the condition holds, giving workers and servers real time. The virtual clock stands meanwhile.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition);
    /// Waits, as `waitFor` does, until the workers have finished every job given to them so far and their results have
    /// been taken, which happens between frames. Nothing that runs on the clock moves meanwhile. Throws when they are
    /// still busy after two minutes.
    void settle();

    /// The lines that this harness's runs have logged so far, each with "error: " or "warning: " before it where the
    /// console would show that.
    [[nodiscard]] std::vector<std::string> logged();
    /// Forgets them: for a test that has read what it expected.
    void clearLog();

    [[nodiscard]] app::Application& application() { return _application.value(); }
    /// Throws when no battle runs.
    [[nodiscard]] static game::Game& game();

    /// The texts, symbols and regions that this run has asked for in vain.
    [[nodiscard]] static std::vector<std::string> missingContent();

    ~GameHarness();

private:
    void turnToPageOf(display::DisplayObject& tile);

    int _partsBefore;
    std::mutex _logMutex;
    std::vector<std::string> _logged;
    base::log::Capture _log;
    TemporaryDirectory _storage;
    base::Connection _errors;
    std::optional<app::Application> _application;
};

} // namespace support
