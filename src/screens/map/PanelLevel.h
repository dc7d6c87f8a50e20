#pragma once

#include "screens/map/LevelTile.h"
#include "screens/map/StarRow.h"

namespace screens {

/// A story level's tile, named "lvlpreview" and its number: locked, open as a new mission, or won with its stars.
class PanelLevel : public LevelTile {
public:
    static constexpr double SIZE = 152;

    /// Shows the level's state in the slot in use.
    explicit PanelLevel(int levelnumber);

    [[nodiscard]] int stars() const { return _stars; }
    /// Takes the result of a battle: better stars light up, and all take the metal that the slot now holds.
    void showResult(int stars);

private:
    void addName();
    void showWonOrNew();

    int _stars;
    StarRow* _starRow = nullptr;
    DisplayObject* _newMission = nullptr;
};

} // namespace screens
