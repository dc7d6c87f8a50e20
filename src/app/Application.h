#pragma once

#include "app/ApplicationOptions.h"

#include <memory>

namespace display {
class Runtime;
}

namespace app {

class GameLauncher;

/// The whole game on a runtime. It builds every run-long service, in the order in which they need one another, wires
/// them together, and drops them in reverse. Nothing of it outlives it, so a test can start one after another.
class Application {
public:
    /// Throws `base::Error` when the package is too damaged even to show the start-up screen.
    Application(display::Runtime& runtime, const ApplicationOptions& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    [[nodiscard]] bool hasFailedToStart() const;
    [[nodiscard]] GameLauncher& gameLauncher();

private:
    struct Services;

    void wireOnlineServices();
    void wireSettings();
    void watchSave();
    void onFocusChanged(bool focused);

    display::Runtime& _runtime;
    std::unique_ptr<Services> _services;
};

} // namespace app
