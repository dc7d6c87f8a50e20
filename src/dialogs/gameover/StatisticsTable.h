#pragma once

#include "display/scene/Container.h"
#include "progress/LevelStatistics.h"

#include <string_view>
#include <vector>

namespace dialogs {

/// Eight figures of a run in two rows, which count up from 0, above a strip for the achievements that it earned.
class StatisticsTable : public display::Container {
public:
    static constexpr double WIDTH = 552;
    static constexpr double HEIGHT = 152;

    /// `time` holds the parts of the clock, the largest first.
    StatisticsTable(const progress::LevelStatistics& run, const std::vector<int>& time);

    /// Lets the icons fly in from the right, one after the other, keeping the row centred.
    void showAchievements(std::vector<int> codes);

private:
    void drawGrid();
    /// Heads the next cell, and gives a container at the middle of the room for its value.
    Container& addCell(std::string_view key);
    void addFigure(std::string_view key, int value, std::string prefix = {}, std::string suffix = {});
    void addClock(const std::vector<int>& parts);
    void bringInNextIcon();

    int _cells = 0;
    std::vector<int> _achievements;
    std::vector<DisplayObject*> _icons;
};

} // namespace dialogs
