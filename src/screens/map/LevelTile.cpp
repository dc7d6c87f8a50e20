#include "screens/map/LevelTile.h"

#include "data/GlobalVars.h"
#include "data/Text.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "screens/map/LevelPreview.h"
#include "widgets/buttons/Highlight.h"

namespace screens {
namespace {

constexpr double UNLOCK_DELAY_SECONDS = 1.5;
constexpr double FADE_SECONDS = 1;
constexpr display::Glow FRAME_GLOW{.alpha = 0.5, .blur = 8, .strength = 2};

std::string_view lockPicture() {
    return data::GlobalVars::getInstance().resolution == data::Resolution::High ? "lvl_locked_2x" : "lvl_locked";
}

} // namespace

LevelTile::LevelTile(int levelnumber, const std::string& previewKey, const display::Rect& area)
    : _levelnumber(levelnumber), _area(area) {
    using namespace media::GraphicTools;
    setHitArea(area.inflated(1, 1));
    addChild(getPanel(area.inflated(1, 1)));

    _frame = &addChild(getFrame(area.width, area.height, 1, {display::WHITE}));
    _frame->setName("frame");
    _frame->setPosition(area.x - 1, area.y - 1);
    _frame->setAlpha(0);

    _content = &add<Container>();
    _content->add<LevelPreview>(previewKey, area.width, area.height).setPosition(area.topLeft());
    _content->setAlpha(0);

    _lock = &addChild(media::pictureIn(lockPicture(), area));
    _lock->setName("lock");

    onClick([this] {
        if (!_locked)
            chosen.emit();
    });
}

void LevelTile::unlock() {
    if (!std::exchange(_locked, false))
        return;
    widgets::addHighlight(*this, _area);
    fade(*_lock, 0);
    fade(*_content, 1);
    fade(*_frame, 1);
    if (onStage())
        _frame->tween(FADE_SECONDS).glow(FRAME_GLOW).ease(display::Ease::OutCubic);
    else
        _frame->setGlow(FRAME_GLOW);
}

std::string LevelTile::tileCaption(const std::string& missionName) {
    return data::Text::replaceFirst(missionName, "\\n", "\n");
}

void LevelTile::fade(DisplayObject& part, double alpha) const {
    if (onStage())
        part.tween(FADE_SECONDS).delay(UNLOCK_DELAY_SECONDS).alpha(alpha).ease(display::Ease::OutCubic);
    else
        part.setAlpha(alpha);
}

} // namespace screens
