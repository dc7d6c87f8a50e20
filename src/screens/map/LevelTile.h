#pragma once

#include "display/scene/Container.h"

#include <string>

namespace screens {

/// What the tiles of story and survival levels share: a preview that a lock hides, and a frame that glows to draw the
/// eye. A tile starts locked. A change fades in on the stage, a second and a half later, and is immediate off it.
class LevelTile : public display::Container {
public:
    /// The frame's glow while a tile waits to be played for the first time.
    static constexpr display::Glow FRAME_GLOW{.alpha = 0.5, .blur = 8, .strength = 2};
    static constexpr double UNLOCK_DELAY_SECONDS = 1.5;
    static constexpr double FADE_SECONDS = 1;

    /// From 1.
    [[nodiscard]] int levelnumber() const { return _levelnumber; }
    [[nodiscard]] bool locked() const { return _locked; }
    /// Draws the tile again when the lock changes.
    void setLocked(bool locked);

    /// The tile was clicked while open.
    base::Signal<> chosen;

protected:
    /// `area` is where the preview lies; the tile is one unit wider on each side, where the frame runs.
    LevelTile(int levelnumber, const std::string& previewKey, const display::Rect& area);

    /// Shows the tile's state.
    virtual void update() = 0;

    /// What the two kinds of tile draw alike: the lock, the preview, and the frame with its glow when `glowing`.
    void drawLockPreviewAndFrame(bool glowing);
    /// 1 on the stage, where changes are animated, else 0.
    [[nodiscard]] double animationSeconds() const { return onStage() ? FADE_SECONDS : 0; }
    /// Tweens the opacity over `animationSeconds`, after `delay` times that; off the stage it is set at once.
    void fade(DisplayObject& part, double alpha, double delay, display::Ease ease = display::Ease::OutCubic) const;
    /// Lays the lock over what has been added so far, stretched over the preview.
    void addLock();
    /// Breaks the name at its line mark.
    [[nodiscard]] static std::string tileCaption(const std::string& missionName);

private:
    int _levelnumber;
    display::Rect _area;
    bool _locked = true;
    DisplayObject* _frame = nullptr;
    DisplayObject* _preview = nullptr;
    display::Ref<DisplayObject> _lock;
};

} // namespace screens
