#pragma once

#include "display/scene/Container.h"

#include <string>

namespace screens {

/// What the tiles of story and survival levels share: a preview that a lock hides, and a frame that glows to draw the
/// eye. A tile starts locked. A change is animated on the stage, and immediate off it.
class LevelTile : public display::Container {
public:
    /// From 1.
    [[nodiscard]] int levelnumber() const { return _levelnumber; }
    [[nodiscard]] bool locked() const { return _locked; }
    void unlock();

    /// The tile was clicked while open.
    base::Signal<> chosen;

protected:
    /// `area` is where the preview lies; the frame runs around it.
    LevelTile(int levelnumber, const std::string& previewKey, const display::Rect& area);

    /// What is added to this appears when the tile opens.
    [[nodiscard]] Container& content() const { return *_content; }
    void hideFrame() { _frame->setVisible(false); }
    /// Breaks the name at its line mark.
    [[nodiscard]] static std::string tileCaption(const std::string& missionName);

private:
    void fade(DisplayObject& part, double alpha) const;

    int _levelnumber;
    bool _locked = true;
    display::Rect _area;
    Container* _content = nullptr;
    DisplayObject* _frame = nullptr;
    DisplayObject* _lock = nullptr;
};

} // namespace screens
