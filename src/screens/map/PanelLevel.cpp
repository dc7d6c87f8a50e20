/*
 * Lays out a story level's tile on top of the shared one and redraws it from three values: the
 * lock, `_done` and `_stars`. Each setter passes through `update`, which derives the whole
 * appearance again, so the order in which they are called does not matter for the final state. An
 * open level that is not done shows the new mission label and a glowing frame; a done one shows
 * its stars instead.
 */
#include "screens/map/PanelLevel.h"

#include "base/Utf8.h"
#include "data/Resources.h"
#include "display/scene/Shape.h"
#include "levels/LevelManager.h"
#include "media/Library.h"
#include "media/text/SmartTextField.h"
#include "progress/GameState.h"

namespace screens {
namespace {

using display::Rect;
using levels::LevelManager;
using media::SmartTextField;
using progress::GameState;

constexpr Rect PICTURE{1, 1, PanelLevel::SIZE - 2, PanelLevel::SIZE - 2};
constexpr Rect TOP_BAND{PICTURE.x, PICTURE.y, PICTURE.width, 24};
// The picture ends at 151, so the shade covers 93 to 151 and the name box 109 to 144 within it.
constexpr Rect NAME_SHADE = Rect::fromEdges(PICTURE.x, PICTURE.bottom() - 58, PICTURE.right(), PICTURE.bottom());
constexpr Rect NAME{PICTURE.x + 5, PICTURE.bottom() - 42, PICTURE.width - 10, 35};
constexpr double STAR_SIZE = 16;
constexpr double STAR_PITCH = 21;

} // namespace

// Level numbers count from 1 and the manager's indices from 0. `value()` throws if there is no
// preview entry. `_done` is worked out from `_stars`, so `_stars` must stay declared first.
PanelLevel::PanelLevel(int levelnumber)
    : LevelTile(levelnumber, LevelManager::getInstance().getPreview(levelnumber - 1).value().key, PICTURE),
      _stars(GameState::getInstance().getLevelStars(levelnumber)), _done(_stars > 0) {
    setName("lvlpreview" + std::to_string(levelnumber));

    _band = &addChild(media::picture("levels_top_bg"));
    _band->setName("band");
    _band->setPosition(TOP_BAND.topLeft());
    _band->setAlpha(0);
    // White letters on sunlit sand fall below a contrast of 3:1, so the name has a dark ground.
    const auto shade =
        display::Paint::linear({0, NAME_SHADE.y}, {0, NAME_SHADE.bottom()},
                               {{0, {display::BLACK, 0}}, {0.5, {display::BLACK, 0.35}}, {1, {display::BLACK, 0.5}}});
    _nameShade = &add<display::Shape>(NAME_SHADE, shade);
    _nameShade->setName("nameshade");
    _nameShade->setAlpha(0);
    // The order of adding is the order of drawing: the lock covers the band and the name's shade,
    // while the name, the label and the stars added below stay readable above it.
    addLock();

    add<SmartTextField>(tileCaption(LevelManager::getInstance().getMissionName(levelnumber - 1)), "caption")
        .fitInto(NAME, display::VerticalAlign::Bottom)
        .setName("name");

    auto& label = add<SmartTextField>(base::utf8::toUpper(data::Resources::getText("NEWMISSION")), "caption");
    label.fitLineInto(TOP_BAND).setName("newmission");
    label.setAlpha(0);
    _newMission = &label;

    _starRow = &add<StarRow>(levelnumber - 1, STAR_SIZE, STAR_PITCH);
    _starRow->setPosition(TOP_BAND.center());
    // Comes last because `update` uses the parts created above.
    update();
}

void PanelLevel::setStars(int stars) {
    if (std::exchange(_stars, stars) != stars)
        update();
}

void PanelLevel::setDone(bool done) {
    if (std::exchange(_done, done) != done)
        update();
}

void PanelLevel::update() {
    const double seconds = animationSeconds();
    drawLockPreviewAndFrame(!locked() && !_done);
    // A done level keeps its band and shade even while locked, since its stars and name still need
    // a ground.
    for (DisplayObject* part : {_band, _nameShade})
        fade(*part, _done || !locked() ? 1 : 0, UNLOCK_DELAY_SECONDS);
    if (!locked())
        fade(*_newMission, 1, UNLOCK_DELAY_SECONDS);
    if (_done)
        _starRow->light(_stars, seconds, true);
    else
        _starRow->hide();
    // The label's opacity stays at 1 once it has faded in, so visibility is what removes it when
    // the level is done.
    _newMission->setVisible(!locked() && !_done);
}

} // namespace screens
