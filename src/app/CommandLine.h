#pragma once

#include "app/ApplicationOptions.h"
#include "platform/Window.h"

namespace app {

/// What the program was asked to do.
struct CommandLine {
    platform::WindowOptions window;
    ApplicationOptions application;
    /// The help or the version: when it is not empty, print it and start nothing.
    std::string answer;

    /// Reads the deployment settings too. Throws `base::Error` with one clear line for a bad argument or setting.
    [[nodiscard]] static CommandLine parse(int argc, const char* const* argv);
};

} // namespace app
