#pragma once

#include "app/startup/GpuPreloader.h"
#include "widgets/decorations/ProgressBar.h"

namespace app {

/// The progress bar over the title picture, laid out in device pixels. It drives the preloader, one step a frame, and
/// removes itself when that is complete. A failure is final: the bar stays, under a notice, and the error goes on to
/// the main loop.
class StartUpScreen : public display::Container {
public:
    static constexpr const char* FAILURE_TEXT = "Could not initialize GPU. Please try reload the application";
    static constexpr const char* NAME = "startUp";
    static constexpr const char* FAILURE_NAME = "startUpFailure";
    static constexpr const char* PROGRESS_BAR_NAME = "progressBar";

    explicit StartUpScreen(GpuPreloader& preloader);

    base::Signal<> completed;
    base::Signal<> failed;

private:
    void step();
    void showProgress();
    void showFailure();

    GpuPreloader& _preloader;
    widgets::ProgressBar& _progressBar;
    base::Connection _frames;
    bool _firstFrame = true;
};

} // namespace app
