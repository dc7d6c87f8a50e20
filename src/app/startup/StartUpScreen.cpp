#include "app/startup/StartUpScreen.h"

#include "data/ScreenGeometry.h"
#include "display/Stage.h"
#include "display/scene/Shape.h"
#include "media/text/SmartTextField.h"

namespace app {
namespace {

// The start-up screen is measured in device pixels, so that it is equally fine on every screen.
constexpr double BAR_WIDTH_SHARE = 0.5;
constexpr double BAR_LEFT_SHARE = 0.25;
constexpr double BAR_HEIGHT = 4;
constexpr double BAR_RISE = 150;
constexpr double FIRST_PROGRESS = 0.05;
constexpr const char* FIRST_STATUS = "Loading...";

constexpr double NOTICE_CENTRE_X = 400;
constexpr double NOTICE_TOP = 300;
constexpr double NOTICE_ALPHA = 0.7;

} // namespace

StartUpScreen::StartUpScreen(GpuPreloader& preloader)
    : _preloader(preloader), _progressBar(add<widgets::ProgressBar>(
                                 BAR_WIDTH_SHARE * data::ScreenGeometry::getInstance().deviceWidth, BAR_HEIGHT)) {
    const auto& geometry = data::ScreenGeometry::getInstance();
    setName(NAME);
    setTouchable(false);
    setScale(1 / geometry.scale);
    _progressBar.setName(PROGRESS_BAR_NAME);
    _progressBar.setPosition(BAR_LEFT_SHARE * geometry.deviceWidth, geometry.deviceHeight - BAR_RISE);
    _progressBar.setProgress(FIRST_PROGRESS);
    _progressBar.setStatus(FIRST_STATUS);
    _frames = enterFrame().connect([this] { step(); });
}

void StartUpScreen::step() {
    // A step a tick, each shown with the bar, but with no pause between them that would not show anything more.
    display::Stage::getInstance().hurry();
    // The screen is shown once before the first step, also when nothing is left to do.
    if (std::exchange(_firstFrame, false))
        return;
    try {
        if (_preloader.preload())
            return showProgress();
    } catch (...) {
        _frames.disconnect();
        showFailure();
        failed.emit();
        throw;
    }
    _frames.disconnect();
    completed.emit();
    removeFromParent();
}

void StartUpScreen::showProgress() {
    _progressBar.setProgress(_preloader.progress());
    _progressBar.setStatus(_preloader.status());
}

/// The fixed English text on a black ground of its own size, all of it translucent.
void StartUpScreen::showFailure() {
    auto& notice = add<display::Container>();
    notice.setName(FAILURE_NAME);
    notice.setAlpha(NOTICE_ALPHA);
    auto& ground = notice.add<display::Shape>();
    auto& text = notice.add<media::SmartTextField>(FAILURE_TEXT, "form-title");
    text.alignTo(NOTICE_CENTRE_X, NOTICE_TOP, display::VerticalAlign::Top, display::Align::Center);
    ground.fillRect(text.bounds(), display::BLACK);
}

} // namespace app
