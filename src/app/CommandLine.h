#pragma once

#include "app/ApplicationOptions.h"
#include "base/Error.h"
#include "platform/Window.h"

namespace app {

/// The folder for saves and caches cannot be named or made.
class DataFolderError : public base::Error {
public:
    using base::Error::Error;
};

/// What the program was asked to do.
struct CommandLine {
    platform::WindowOptions window;
    ApplicationOptions application;
    /// The help or the version: when it is not empty, print it and start nothing.
    std::string answer;

    /// Reads the deployment settings too, and makes the data folder. Throws `base::Error` with one clear line for a
    /// bad argument or setting, and `DataFolderError` for a data folder that cannot be made.
    [[nodiscard]] static CommandLine parse(int argc, const char* const* argv);
};

} // namespace app
