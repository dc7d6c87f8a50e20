#include "app/startup/StartUpScreen.h"

#include "data/ScreenGeometry.h"
#include "display/scene/Shape.h"
#include "media/text/SmartTextField.h"

#include <algorithm>

namespace app {
namespace {

// The bar is measured in device pixels, so that it is equally fine on every screen.
constexpr double BAR_HEIGHT_PIXELS = 4;
constexpr double BAR_RISE_PIXELS = 150;
/// In points: keeps the status line off the footer on a dense screen.
constexpr double MIN_BAR_RISE = 90;

constexpr double NOTICE_Y = 300;
constexpr double NOTICE_HEIGHT = 44;
constexpr double NOTICE_ALPHA = 0.7;

double points(double pixels) {
    return pixels / data::ScreenGeometry::getInstance().scale;
}

} // namespace

StartUpScreen::StartUpScreen(GpuPreloader& preloader)
    : _preloader(preloader),
      _progressBar(add<widgets::ProgressBar>(data::fillWidth() / 2.0, points(BAR_HEIGHT_PIXELS))) {
    setTouchable(false);
    _progressBar.setPosition(data::fillWidth() / 4.0,
                             data::fillHeight() - std::max(points(BAR_RISE_PIXELS), MIN_BAR_RISE));
    showProgress();
    _frames = enterFrame().connect([this] { step(); });
}

void StartUpScreen::step() {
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

void StartUpScreen::showFailure() {
    const double width = data::fillWidth();
    auto& notice = add<display::Container>();
    notice.setName("startUpFailure");
    notice.setY(NOTICE_Y);
    notice.add<display::Shape>(display::Rect{0, 0, width, NOTICE_HEIGHT}, display::BLACK).setAlpha(NOTICE_ALPHA);
    notice.add<media::SmartTextField>(FAILURE_TEXT, "form-title")
        .alignTo(width / 2, NOTICE_HEIGHT / 2, display::VerticalAlign::Center, display::Align::Center);
}

} // namespace app
