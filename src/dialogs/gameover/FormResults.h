#pragma once

#include "dialogs/gameover/FormGameOver.h"
#include "progress/LevelStatistics.h"

#include <string>
#include <vector>

namespace dialogs {

/// What the victory dialog and the survival summary share: a title, the run's statistics, the achievements that it
/// earned, and the buttons Restart and Continue. The battle must have booked its end before one is built.
class FormResults : public FormGameOver {
protected:
    /// `time` holds the parts of the clock, the largest first. `triumph` brings the logo and the victory music.
    FormResults(const std::string& title, const std::vector<int>& time, bool triumph);

    /// Stores the time of a survival run if it beats the record, and says how the two compared.
    static progress::AddonTimeInfo settleRecord();

    /// Holds what stands between the title and the statistics; its origin is the middle of the frame's top edge.
    [[nodiscard]] Container& showcase() const { return *_showcase; }

private:
    void addButtons(const display::Rect& table);
    void zoomFrameIn(std::function<void()> finished);

    Container* _showcase = nullptr;
};

} // namespace dialogs
