#pragma once

#include "screens/map/LevelTile.h"
#include "screens/map/StarRow.h"

namespace screens {

/// A story level's tile, named "lvlpreview" and its number: locked, open as a new mission, or won with its stars.
class PanelLevel : public LevelTile {
public:
    static constexpr double SIZE = 152;

    /// Takes the level's stars from the slot in use. It stays locked until the map opens it.
    explicit PanelLevel(int levelnumber);

    [[nodiscard]] int stars() const { return _stars; }
    [[nodiscard]] bool done() const { return _done; }
    /// Each draws the tile again when the value changes.
    void setStars(int stars);
    void setDone(bool done);
    /// Tints the earned stars again from the slot's record, star k after k half seconds.
    void colorateStars() { _starRow->colorateStars(); }

    void update() override;

private:
    int _stars;
    bool _done;
    DisplayObject* _band = nullptr;
    DisplayObject* _nameShade = nullptr;
    StarRow* _starRow = nullptr;
    DisplayObject* _newMission = nullptr;
};

} // namespace screens
