#include "screens/map/PanelLevel.h"

#include "base/Utf8.h"
#include "data/Resources.h"
#include "levels/LevelManager.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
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
constexpr Rect NAME_SHADE = Rect::fromEdges(PICTURE.x, PICTURE.bottom() - 58, PICTURE.right(), PICTURE.bottom());
constexpr Rect NAME{PICTURE.x + 5, PICTURE.bottom() - 42, PICTURE.width - 10, 35};
constexpr double STAR_SIZE = 16;
constexpr double STAR_PITCH = 21;

} // namespace

PanelLevel::PanelLevel(int levelnumber)
    : LevelTile(levelnumber, LevelManager::getInstance().getPreview(levelnumber - 1).value().key, PICTURE),
      _stars(GameState::getInstance().getLevelStars(levelnumber)) {
    setName("lvlpreview" + std::to_string(levelnumber));

    auto& band = content().addChild(media::picture("levels_top_bg"));
    band.setPosition(TOP_BAND.topLeft());
    band.setSize(TOP_BAND.width, TOP_BAND.height);

    auto& label = content().add<SmartTextField>(base::utf8::toUpper(data::Resources::getText("NEWMISSION")), "caption");
    label.fitLineInto(TOP_BAND).setTextColor(media::GraphicTools::COLOR_AMBER);
    label.setName("newmission");
    _newMission = &label;

    _starRow = &content().add<StarRow>(levelnumber - 1, STAR_SIZE, STAR_PITCH);
    _starRow->setPosition(TOP_BAND.center());

    addName();
    showWonOrNew();
    if (GameState::getInstance().isMapAvaiableToPlay(levelnumber - 1))
        unlock();
}

void PanelLevel::showResult(int stars) {
    if (stars > _stars) {
        _stars = stars;
        _starRow->fill(stars);
        showWonOrNew();
    }
    _starRow->colorateStars();
}

void PanelLevel::addName() {
    // White letters need a dark ground on sunlit sand.
    const auto shade =
        display::Paint::linear({0, NAME_SHADE.y}, {0, NAME_SHADE.bottom()},
                               {{0, {display::BLACK, 0}}, {0.5, {display::BLACK, 0.6}}, {1, {display::BLACK, 0.85}}});
    content().add<display::Shape>(NAME_SHADE, shade);
    add<SmartTextField>(tileCaption(LevelManager::getInstance().getMissionName(levelnumber() - 1)), "caption")
        .fitInto(NAME, display::VerticalAlign::Bottom);
}

void PanelLevel::showWonOrNew() {
    const bool won = _stars > 0;
    _starRow->setVisible(won);
    _newMission->setVisible(!won);
    if (won)
        hideFrame();
}

} // namespace screens
