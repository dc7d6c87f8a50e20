#pragma once

#include "display/scene/Container.h"
#include "display/scene/Shape.h"
#include "media/text/SmartTextField.h"

namespace widgets {

/// The start-up progress bar, with a status line under it.
class ProgressBar : public display::Container {
public:
    ProgressBar(double width, double height);

    /// 1 is the full width.
    [[nodiscard]] double progress() const { return _progress; }
    void setProgress(double progress);
    [[nodiscard]] const std::string& status() const { return _status.text(); }
    void setStatus(const std::string& status) { _status.setText(status); }

private:
    display::Point _size;
    double _progress = 0;
    display::Shape& _bar;
    media::SmartTextField& _status;
};

} // namespace widgets
