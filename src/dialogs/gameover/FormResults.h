#pragma once

#include "dialogs/gameover/FormGameOver.h"

#include <string>
#include <vector>

namespace dialogs {

/// What the victory dialog and the survival summary share: a title, the run's statistics, the achievements that it
/// earned, and the buttons Restart and Continue. The battle must have booked its end before one is built.
class FormResults : public FormGameOver {
protected:
    /// `time` holds the parts of the clock, the largest first. `triumph` brings the logo and the victory music.
    FormResults(const std::string& title, const std::vector<int>& time, bool triumph);

    /// What is added here fades in with the statistics.
    [[nodiscard]] Container& content() const { return _content; }

private:
    void addButtons(const display::Rect& table);
    void zoomFrameIn(std::function<void()> finished);

    Container& _content;
};

} // namespace dialogs
