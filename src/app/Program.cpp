#include "app/Program.h"

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/startup/StartUpScreen.h"
#include "base/Log.h"
#include "display/Runtime.h"
#include "platform/ErrorBox.h"
#include "platform/Heap.h"

#include <cstdio>
#include <cstdlib>

namespace app {
namespace {

constexpr int EXIT_USAGE = 2;
constexpr const char* BOX_TITLE = "Roadhold";

int play(CommandLine line) {
    platform::heap::beginLoading();
    platform::SystemClock clock;
    std::optional<display::Runtime> runtime;
    try {
        runtime.emplace(display::RuntimeOptions{.window = line.window}, clock);
    } catch (const std::exception& error) {
        base::log::error("{} ({})", StartUpScreen::FAILURE_TEXT, error.what());
        return EXIT_FAILURE;
    }

    line.application.systemLanguage = platform::Window::systemLanguage();
    const Application application(*runtime, line.application);
    runtime->run();
    return application.hasFailedToStart() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int runProgram(int argc, const char* const* argv) {
    int failureStatus = EXIT_USAGE;
    try {
        const auto line = CommandLine::parse(argc, argv);
        if (!line.answer.empty())
            return std::fputs(line.answer.c_str(), stdout) < 0 ? EXIT_FAILURE : EXIT_SUCCESS;
        failureStatus = EXIT_FAILURE;
        return play(line);
    } catch (const DataFolderError& error) {
        base::log::error("{}", error.what());
        platform::errorbox::show(BOX_TITLE, error.what());
        return failureStatus;
    } catch (const std::exception& error) {
        base::log::error("{}", error.what());
        return failureStatus;
    }
}

} // namespace app
