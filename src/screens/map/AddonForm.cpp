#include "screens/map/AddonForm.h"

#include "base/Utf8.h"
#include "data/AppConfig.h"
#include "data/Resources.h"
#include "data/Text.h"
#include "levels/LevelManager.h"
#include "media/pictures/GraphicTools.h"
#include "progress/GameState.h"

namespace screens {
namespace {

using data::Resources;
using display::Align;
using display::VerticalAlign;
using levels::Category;
using levels::LevelManager;
using media::SmartTextField;
using progress::GameState;

constexpr int TILE_COUNT = 2;
constexpr double TILE_PITCH = 300;
constexpr double TILE_Y = 92;
constexpr double TITLE_Y = 10;
constexpr double UNLOCK_DELAY_SECONDS = 0.2;

constexpr display::Rect PICTURE{1, 1, 240, 160};
constexpr display::Rect NAME{PICTURE.x, -48, PICTURE.width, 42};
constexpr double RECORD_TITLE_Y = PICTURE.bottom() + 10;
constexpr double RECORD_Y = RECORD_TITLE_Y + 24;

} // namespace

std::string recordTimeOf(int level) {
    const std::string mode = LevelManager::getInstance().getMode(level);
    return data::TimeFormat::format(GameState::getInstance().getChallenge(mode));
}

AddonPanelLevel::AddonPanelLevel(int levelnumber)
    : LevelTile(levelnumber, LevelManager::getInstance().getPreview(levelnumber - 1, Category::Challenge).value().key,
                PICTURE) {
    setName("addonpreview" + std::to_string(levelnumber));
    const double middle = PICTURE.center().x;

    add<SmartTextField>(tileCaption(LevelManager::getInstance().getMissionName(levelnumber - 1, Category::Challenge)),
                        "caption-large")
        .fitInto(NAME, VerticalAlign::Bottom);
    add<SmartTextField>(base::utf8::toUpper(Resources::getText("RECORD")), "caption-large")
        .alignTo(middle, RECORD_TITLE_Y, VerticalAlign::Top, Align::Center)
        .setTextColor(media::GraphicTools::COLOR_MUTED);
    _record = &content()
                   .add<SmartTextField>(recordTimeOf(levelnumber - 1), "caption-extra-large")
                   .alignTo(middle, RECORD_Y, VerticalAlign::Top, Align::Center);
    _record->setName("record");
}

void AddonPanelLevel::updateRecord(double seconds) {
    _record->setText(data::TimeFormat::format(seconds));
}

AddonForm::AddonForm() {
    add<SmartTextField>(Resources::getText("CHALLENGES"), "form-title")
        .alignTo(WIDTH / 2, TITLE_Y, VerticalAlign::Top, Align::Center);
    for (int number = 1; number <= TILE_COUNT; ++number) {
        auto& tile = add<AddonPanelLevel>(number);
        tile.setPosition((number - 1) * TILE_PITCH, TILE_Y);
        listen(tile.chosen, [this, number] { chosen.emit(number); });
        _panels.push_back(&tile);
    }
    if (GameState::getInstance().getMapStory(data::AppConfig::getInstance().levelcount - 1).isWon())
        unlockTiles();
}

void AddonForm::update(const progress::AddonTimeInfo& time) {
    for (AddonPanelLevel* tile : _panels)
        if (time.isRecord && tile->levelnumber() == time.map)
            tile->updateRecord(time.currentTime);
}

void AddonForm::unlock() {
    after(UNLOCK_DELAY_SECONDS, [this] { unlockTiles(); });
}

void AddonForm::unlockTiles() {
    for (AddonPanelLevel* tile : _panels)
        tile->unlock();
}

} // namespace screens
