/*
 * Carries a run of the game from its arguments to its exit status, and tells the player or the
 * terminal of a failure on the way. Control passes from the parsed arguments to a new runtime, and
 * from there to the application that plays on it. The nearest handler turns an exception into a
 * status, and decides whether a box is shown besides the log.
 */
#include "app/Program.h"

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/startup/StartUpScreen.h"
#include "base/Log.h"
#include "platform/ErrorBox.h"
#include "platform/Heap.h"

#include <cstdio>
#include <cstdlib>

namespace app {
namespace {

constexpr int EXIT_USAGE = 2;
constexpr const char* BOX_TITLE = "Roadhold";

int fail(std::string_view reason, int status = EXIT_FAILURE) {
    base::log::error("{}", reason);
    platform::errorbox::show(BOX_TITLE, reason);
    return status;
}

int playInAWindow(CommandLine line) {
    platform::heap::beginLoading();
    platform::SystemClock clock;
    std::unique_ptr<display::Runtime> runtime;
    try {
        runtime = std::make_unique<display::Runtime>(display::RuntimeOptions{.window = line.window}, clock);
    } catch (const std::exception& error) {
        return fail(fmt::format("{} ({})", StartUpScreen::FAILURE_TEXT, error.what()));
    }
    line.application.systemLanguage = platform::Window::systemLanguage();
    return play(std::move(runtime), line.application);
}

} // namespace

int play(std::unique_ptr<display::Runtime> runtime, const ApplicationOptions& options) {
    // Copied out of the handler, because the text must outlast the exception: it is shown only
    // after the application, and then the runtime, are gone.
    std::string failure;
    try {
        const Application application(*runtime, options);
        runtime->run();
        return application.hasFailedToStart() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    runtime.reset();
    return fail(failure);
}

int runProgram(int argc, const char* const* argv) {
    // Tells how far the run has come: 2 while the arguments are read, 1 once the game is about to
    // start.
    int failureStatus = EXIT_USAGE;
    try {
        const auto line = CommandLine::parse(argc, argv);
        if (!line.answer.empty())
            return std::fputs(line.answer.c_str(), stdout) < 0 ? EXIT_FAILURE : EXIT_SUCCESS;
        failureStatus = EXIT_FAILURE;
        return playInAWindow(line);
    } catch (const DataFolderError& error) {
        // Gets the box even when the parse threw it and the status is still 2.
        return fail(error.what(), failureStatus);
    } catch (const std::exception& error) {
        if (failureStatus == EXIT_USAGE) {
            base::log::error("{}", error.what());
            return failureStatus;
        }
        return fail(error.what(), failureStatus);
    }
}

} // namespace app
