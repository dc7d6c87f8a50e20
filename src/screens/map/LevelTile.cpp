/*
 * Stacks a map tile from the bottom up: frame, dark shade and preview here, then whatever a
 * subclass adds, with the lock on top of what came before `addLock`. State lives in `_locked`;
 * `setLocked` changes it and calls the subclass's `update`, which in turn calls
 * `drawLockPreviewAndFrame` to bring the picture in line. This constructor cannot call `update`
 * itself, because it is pure virtual here, so a subclass does so at the end of its own. On the
 * stage changes run as tweens, off it values are set directly.
 */
#include "screens/map/LevelTile.h"

#include "data/GlobalVars.h"
#include "data/Text.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "screens/map/LevelPreview.h"

namespace screens {
namespace {

std::string_view lockPicture() {
    return data::GlobalVars::getInstance().resolution == data::Resolution::High ? "lvl_locked_2x" : "lvl_locked";
}

} // namespace

LevelTile::LevelTile(int levelnumber, const std::string& previewKey, const display::Rect& area)
    : _levelnumber(levelnumber), _area(area) {
    using namespace media::GraphicTools;
    // With an area of 1, 1, 150, 150 this gives 0, 0, 152, 152, so the hit area takes in the frame
    // as well.
    const display::Rect tile = area.inflated(1, 1);
    setHitArea(tile);

    _frame = &addChild(getFrame(area.width, area.height, 1, {display::WHITE}));
    _frame->setName("frame");
    _frame->setPosition(tile.topLeft());
    _frame->setVisible(false);
    _frame->setAlpha(0);

    auto& shade = addChild(getRectangle(area.width, area.height, DARK_GLASS));
    shade.setName("shade");
    shade.setPosition(area.topLeft());

    _preview = &add<LevelPreview>(previewKey, area.width, area.height);
    _preview->setName("preview");
    _preview->setPosition(area.topLeft());
    _preview->setVisible(false);
    _preview->setAlpha(0);

    onClick([this] {
        // Asked at the time of the click, so one handler serves the tile before and after it
        // opens.
        if (!_locked)
            chosen.emit();
    });
}

void LevelTile::addLock() {
    _lock = &addChild(media::picture(lockPicture()));
    _lock->setName("lock");
    _lock->setPosition(_area.topLeft());
    _lock->setSize(_area.width, _area.height);
}

void LevelTile::setLocked(bool locked) {
    // `exchange` returns the old value, so setting the same state twice neither redraws nor
    // restarts a tween.
    if (std::exchange(_locked, locked) != locked)
        update();
}

void LevelTile::drawLockPreviewAndFrame(bool glowing) {
    const double seconds = animationSeconds();
    // `_lock` is null before `addLock` and again after the lock has gone. Off the stage, a tile
    // that is still locked needs no change here.
    if (_lock) {
        if (!onStage() && !_locked) {
            _lock->removeFromParent();
            _lock = nullptr;
        } else if (onStage()) {
            _lock->tween(seconds)
                .delay(UNLOCK_DELAY_SECONDS * seconds)
                .alpha(_locked ? 1 : 0)
                .ease(display::Ease::OutCubic)
                .onComplete([this] {
                    // Once it has faded out, the lock is gone for good.
                    if (_lock && _lock->alpha() == 0) {
                        // The same tween also ends at opacity 1 for a tile that is locked, hence
                        // the test for 0 before the lock is taken away.
                        _lock->removeFromParent();
                        _lock = nullptr;
                    }
                });
        }
    }
    if (!_locked) {
        // The constructor left the preview invisible as well as transparent, so the fade alone
        // would show nothing.
        _preview->setVisible(true);
        fade(*_preview, 1, UNLOCK_DELAY_SECONDS);
    }
    if (glowing) {
        if (onStage())
            _frame->tween(seconds).glow(FRAME_GLOW).ease(display::Ease::OutCubic);
        else
            _frame->setGlow(FRAME_GLOW);
        fade(*_frame, 1, UNLOCK_DELAY_SECONDS, display::Ease::Linear);
        _frame->setVisible(true);
    } else {
        if (onStage())
            _frame->tween(seconds).glow(display::NO_GLOW).alpha(0).ease(display::Ease::OutCubic);
        else {
            _frame->setGlow(display::NO_GLOW);
            _frame->setAlpha(0);
        }
        _frame->setVisible(false);
    }
    setUseHandCursor(!_locked);
}

void LevelTile::fade(DisplayObject& part, double alpha, double delay, display::Ease ease) const {
    if (onStage())
        part.tween(FADE_SECONDS).delay(delay * FADE_SECONDS).alpha(alpha).ease(ease);
    else
        part.setAlpha(alpha);
}

std::string LevelTile::tileCaption(const std::string& missionName) {
    // The name holds a backslash and an "n" as two characters, which become one real line break.
    return data::Text::replaceFirst(missionName, "\\n", "\n");
}

} // namespace screens
