/*
 * Shows the survival levels as tiles with their record times. The form creates the tiles, passes
 * their clicks on with the level's number, and opens them either at once on construction or later
 * through unlock. Tiles are numbered from 1 while LevelManager and recordTimeOf count from 0,
 * hence the repeated subtraction of one.
 */
#include "screens/map/AddonForm.h"

#include "base/Utf8.h"
#include "data/AppConfig.h"
#include "data/Resources.h"
#include "data/Text.h"
#include "levels/LevelManager.h"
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

// Each number up to this count needs a challenge preview, since the tile's constructor calls
// value() on it.
constexpr int TILE_COUNT = 2;
// With two tiles, 300 plus a tile's 242 makes the 542 of AddonForm::WIDTH; a change here affects
// that width too.
constexpr double TILE_PITCH = 300;
constexpr double TILE_Y = 80;
/// Between the turn to the survival page and the opening of its tiles.
constexpr double OPEN_DELAY_SECONDS = 0.2;

constexpr display::Rect PICTURE{1, 1, 240, 160};
constexpr double TILE_HEIGHT = PICTURE.height + 2;
/// The name stands this far above the tile, the record's title this far below it.
constexpr double NAME_RISE = 30;
constexpr double RECORD_DROP = 10;

} // namespace

// The level's mode is the key under which its time is kept.
std::string recordTimeOf(int level) {
    const std::string mode = LevelManager::getInstance().getMode(level);
    return data::TimeFormat::format(GameState::getInstance().getChallenge(mode));
}

AddonPanelLevel::AddonPanelLevel(int levelnumber)
    : LevelTile(levelnumber, LevelManager::getInstance().getPreview(levelnumber - 1, Category::Challenge).value().key,
                PICTURE) {
    setName("addonpreview" + std::to_string(levelnumber));
    addLock();
    const double middle = PICTURE.center().x;
    add<SmartTextField>(tileCaption(LevelManager::getInstance().getMissionName(levelnumber - 1, Category::Challenge)),
                        "caption-large")
        .alignTo(middle, -NAME_RISE, VerticalAlign::Top, Align::Center)
        .setName("name");
    auto& title = add<SmartTextField>(base::utf8::toUpper(Resources::getText("RECORD")), "caption-large")
                      .alignTo(middle, TILE_HEIGHT + RECORD_DROP, VerticalAlign::Top, Align::Center);
    title.setName("recordtitle");
    _record = &add<SmartTextField>(recordTimeOf(levelnumber - 1), "caption-extra-large")
                   .alignTo(middle, title.bounds().bottom(), VerticalAlign::Top, Align::Center);
    _record->setName("record");
    // Comes last because update() uses _record.
    update();
}

// Changes only the text on show; nothing is stored here.
void AddonPanelLevel::updateRecord(double seconds) {
    _record->setText(data::TimeFormat::format(seconds));
}

// A locked tile hides its record at once, so the fade can be seen only when the tile opens. The
// record's title stays visible either way.
void AddonPanelLevel::update() {
    drawLockPreviewAndFrame(!locked());
    _record->setVisible(!locked());
    fade(*_record, locked() ? 0 : 1, UNLOCK_DELAY_SECONDS);
}

AddonForm::AddonForm() {
    setName("survival");
    add<SmartTextField>(Resources::getText("CHALLENGES"), "form-title")
        .alignTo(WIDTH / 2, 0, VerticalAlign::Top, Align::Center)
        .setName("title");
    for (int number = 1; number <= TILE_COUNT; ++number) {
        auto& tile = add<AddonPanelLevel>(number);
        tile.setPosition((number - 1) * TILE_PITCH, TILE_Y);
        listen(tile.chosen, [this, number] { chosen.emit(number); });
        _panels.push_back(&tile);
    }
    // If the last story level is already won, the tiles open without the delay that unlock() adds.
    if (GameState::getInstance().getMapStory(data::AppConfig::getInstance().levelcount - 1).isWon())
        unlockTiles();
}

// `time.map` is compared with the tile's number, so it counts from 1. A run without a record
// changes nothing.
void AddonForm::update(const progress::AddonTimeInfo& time) {
    for (AddonPanelLevel* tile : _panels)
        if (time.isRecord && tile->levelnumber() == time.map)
            tile->updateRecord(time.currentTime);
}

void AddonForm::unlock() {
    after(OPEN_DELAY_SECONDS, [this] { unlockTiles(); });
}

void AddonForm::unlockTiles() {
    for (AddonPanelLevel* tile : _panels)
        tile->setLocked(false);
}

} // namespace screens
