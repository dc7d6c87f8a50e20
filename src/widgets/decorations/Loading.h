#pragma once

#include "display/scene/Shape.h"
#include "platform/Scheduler.h"

namespace widgets {

/// The busy spinner, centred on its origin. It turns in steps, and only while on the stage.
class Loading : public display::Shape {
public:
    explicit Loading(display::Rgb color = display::WHITE);

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override { _timer.cancel(); }

    int _step = 0;
    platform::Timer _timer;
};

} // namespace widgets
