#pragma once

#include "app/Application.h"
#include "progress/InitialGamestate.h"
#include "support/DisplayHarness.h"
#include "support/headless/TemporaryDirectory.h"

namespace game {
class Game;
}

namespace support {

/// The whole game, off screen, with private storage of its own and the same seed for every battle. An error that
/// reaches the main loop fails the test.
class GameHarness : public DisplayHarness {
public:
    explicit GameHarness(const HarnessOptions& harnessOptions = {});

    /// Change these before `start`.
    app::ApplicationOptions options;
    /// What has reached the main loop so far. A test that expects errors clears it.
    std::vector<std::string> uncaughtErrors;

    /// Starts the game, as a new run on the same storage, and waits for the start button or a failed start-up.
    void start();
    /// Ends the run as closing the window would.
    void quit();
    /// From the title screen to the level map, by pointer. Starts the game if it is not running.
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

    [[nodiscard]] app::Application& application() { return _application.value(); }
    /// Throws when no battle runs.
    [[nodiscard]] static game::Game& game();

    /// The texts, symbols and regions that this run has asked for in vain.
    [[nodiscard]] static std::vector<std::string> missingContent();

    ~GameHarness();

private:
    void turnToPageOf(display::DisplayObject& tile);

    TemporaryDirectory _storage;
    base::Connection _errors;
    std::optional<app::Application> _application;
};

} // namespace support
