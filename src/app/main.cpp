#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/startup/StartUpScreen.h"
#include "base/Log.h"
#include "display/Runtime.h"
#include "platform/Heap.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int EXIT_USAGE = 2;

int play(app::CommandLine line) {
    platform::heap::beginLoading();
    platform::SystemClock clock;
    std::optional<display::Runtime> runtime;
    try {
        runtime.emplace(display::RuntimeOptions{.window = line.window}, clock);
    } catch (const std::exception& error) {
        base::log::error("{} ({})", app::StartUpScreen::FAILURE_TEXT, error.what());
        return EXIT_FAILURE;
    }

    line.application.systemLanguage = platform::Window::systemLanguage();
    const app::Application application(*runtime, line.application);
    runtime->run();
    return application.hasFailedToStart() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    int failureStatus = EXIT_USAGE;
    try {
        const auto line = app::CommandLine::parse(argc, argv);
        if (!line.answer.empty())
            return std::fputs(line.answer.c_str(), stdout) < 0 ? EXIT_FAILURE : EXIT_SUCCESS;
        failureStatus = EXIT_FAILURE;
        return play(line);
    } catch (const std::exception& error) {
        base::log::error("{}", error.what());
        return failureStatus;
    }
}
