#include "screens/briefing/ScreenLevelInfo.h"

#include "base/Utf8.h"
#include "data/Resources.h"
#include "media/pictures/GraphicTools.h"
#include "progress/GameState.h"
#include "screens/map/AddonForm.h"
#include "screens/map/StarRow.h"
#include "widgets/inputs/DifficultyBox.h"

namespace screens {
namespace {

using data::Resources;
using display::Align;
using display::VerticalAlign;
using media::SmartTextField;
using progress::initialGamestate;

/// Small enough for the open difficulty list to end above the bottom of the lowest stage.
constexpr display::Point STORY_PREVIEW{244, 244};
constexpr display::Point SURVIVAL_PREVIEW{324, 216};
constexpr double STRIP_HEIGHT = 38;
constexpr display::Color STRIP_COLOR = display::Color::fromArgb(0x96000000);
constexpr double STAR_SIZE = 30;
constexpr double STAR_GAP = 5;
constexpr double DIFFICULTY_GAP = 11;
constexpr double RECORD_GAP = 10;

} // namespace

ScreenLevelInfo::ScreenLevelInfo(ScreenLevels& map, int number)
    : ScreenLevelInfoGeneric(map, number - 1, levels::Category::Levels, STORY_PREVIEW) {
    addStarStrip();
    addDifficultyChoice();
}

initialGamestate ScreenLevelInfo::makeRequest() const {
    initialGamestate request;
    request.levelnumber = level();
    request.difficulty = progress::GameState::getInstance().lastDifficulty() + 1;
    return request;
}

void ScreenLevelInfo::addStarStrip() {
    const double width = previewArea().width;
    auto& strip = add<Container>();
    strip.setName("starpanel");
    strip.setPosition(previewArea().topLeft());
    strip.addChild(media::GraphicTools::getRectangle(width, STRIP_HEIGHT, STRIP_COLOR));
    strip.add<StarRow>(level(), STAR_SIZE, STAR_SIZE + STAR_GAP).setPosition(width / 2, STRIP_HEIGHT / 2);
}

void ScreenLevelInfo::addDifficultyChoice() {
    const display::Rect& preview = previewArea();
    auto& box = add<widgets::DifficultyBox>();
    box.setPosition(preview.right() + 1 - box.width(), preview.bottom() + DIFFICULTY_GAP);
    add<SmartTextField>(base::utf8::toUpper(Resources::getText("DIFFICULTY")), "form-label")
        .fitLineInto({preview.x, box.y(), box.x() - preview.x, box.height()});
}

ScreenAddonLevelInfo::ScreenAddonLevelInfo(ScreenLevels& map, int number)
    : ScreenLevelInfoGeneric(map, number - 1, levels::Category::Challenge, SURVIVAL_PREVIEW) {
    const double middle = previewArea().center().x;
    auto& title = add<SmartTextField>(base::utf8::toUpper(Resources::getText("RECORD")), "caption-extra-large")
                      .alignTo(middle, previewArea().bottom() + RECORD_GAP, VerticalAlign::Top, Align::Center);
    title.setTextColor(media::GraphicTools::COLOR_MUTED);
    add<SmartTextField>(recordTimeOf(level()), "caption-extra-extra-large")
        .alignTo(middle, title.bounds().bottom(), VerticalAlign::Top, Align::Center)
        .setName("record");
}

initialGamestate ScreenAddonLevelInfo::makeRequest() const {
    initialGamestate request;
    request.levelnumber = level();
    request.difficulty = data::DIFFICULTY_NORMAL;
    request.type = initialGamestate::Type::Challenge;
    return request;
}

} // namespace screens
