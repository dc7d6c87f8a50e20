#pragma once

#include "media/text/SmartTextField.h"
#include "progress/LevelStatistics.h"
#include "screens/map/LevelTile.h"

#include <vector>

namespace screens {

/// The best time on a survival level (from 0) in the slot in use, as "hh:mm:ss".
[[nodiscard]] std::string recordTimeOf(int level);

/// A survival level's tile, named "addonpreview" and its number, with the name above it and the record below.
class AddonPanelLevel : public LevelTile {
public:
    explicit AddonPanelLevel(int levelnumber);

    void updateRecord(double seconds);
    void update() override;

private:
    media::SmartTextField* _record = nullptr;
};

/// The last page of the level map: the survival levels, which open when the story is won.
class AddonForm : public display::Container {
public:
    static constexpr double WIDTH = 542;
    static constexpr double HEIGHT = 365;

    AddonForm();

    /// Shows the time of a run that has set a record.
    void update(const progress::AddonTimeInfo& time);
    /// Opens the tiles a moment later.
    void unlock();

    /// An open tile was clicked. It carries the level's number, from 1.
    base::Signal<int> chosen;

private:
    void unlockTiles();

    std::vector<AddonPanelLevel*> _panels;
};

} // namespace screens
