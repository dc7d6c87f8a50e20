/*
 * Builds the story and the survival briefing on top of the shared one. Each constructor turns a
 * number counted from 1 into the base's level counted from 0 and chooses the preview's size; the
 * base then fixes the preview area, and what is added here is placed from it. When Launch is
 * pressed, the base calls `makeRequest` for the battle to ask for.
 */
#include "screens/briefing/ScreenLevelInfo.h"

#include "base/Utf8.h"
#include "data/Resources.h"
#include "data/ScreenGeometry.h"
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
using widgets::ComboBox;

/// The large previews at their scale.
constexpr double STORY_PREVIEW_SIDE = 300;
constexpr display::Point SURVIVAL_PREVIEW{375, 250};
constexpr double STRIP_HEIGHT = 38;
constexpr display::Color STRIP_COLOR = display::Color::fromArgb(0x96000000);
constexpr double STAR_SIZE = STRIP_HEIGHT - 8;
constexpr double STAR_GAP = 5;
constexpr double DIFFICULTY_GAP = 6;
constexpr double LABEL_GAP = 10;
constexpr double RECORD_GAP = 5;

/// On a low stage the open difficulty list would run off its bottom, out of reach; there the story preview is made
/// smaller, just enough for the list to end on the stage.
display::Point storyPreview() {
    using widgets::ComboBox;
    // One full cell and three more that each add a pixel less than their height.
    constexpr double OPEN_LIST_HEIGHT = ComboBox::CELL_HEIGHT + 3 * (ComboBox::CELL_HEIGHT - 1);
    const double room = data::fillHeight() - BasicScreen::BORDERUPPER - ScreenLevelInfoGeneric::CONTENT_TOP -
                        DIFFICULTY_GAP - OPEN_LIST_HEIGHT;
    // Rounded down to whole pixels and never above the normal side: a room of 287.6 gives 287, a
    // room of 340 gives 300.
    const double side = std::min(STORY_PREVIEW_SIDE, std::floor(room));
    return {side, side};
}

} // namespace

ScreenLevelInfo::ScreenLevelInfo(ScreenLevels& map, int number)
    : ScreenLevelInfoGeneric(map, number - 1, levels::Category::Levels, storyPreview()) {
    addStarStrip();
    addDifficultyChoice();
}

initialGamestate ScreenLevelInfo::makeRequest() const {
    initialGamestate request;
    request.levelnumber = level();
    // The request counts difficulties one higher than GameState does. It is read when the request
    // is made, so it follows the latest choice.
    request.difficulty = progress::GameState::getInstance().lastDifficulty() + 1;
    return request;
}

void ScreenLevelInfo::addStarStrip() {
    const double width = previewArea().width;
    auto& strip = add<Container>();
    strip.setName("starpanel");
    strip.setPosition(previewArea().topLeft());
    strip.addChild(media::GraphicTools::getRectangle(width, STRIP_HEIGHT, STRIP_COLOR));
    auto& stars = strip.add<StarRow>(level(), STAR_SIZE, STAR_SIZE + STAR_GAP);
    stars.setPosition(width / 2, STRIP_HEIGHT / 2);
    // The stars are looked up by a number from 1, while `level()` counts from 0.
    stars.light(progress::GameState::getInstance().getLevelStars(level() + 1), 0, false);
}

void ScreenLevelInfo::addDifficultyChoice() {
    const display::Rect& preview = previewArea();
    auto& box = add<widgets::DifficultyBox>();
    // The box ends one pixel past the preview: with the preview's right edge at 400 and a box 120
    // wide, it starts at 281.
    box.setPosition(preview.right() + 1 - box.width(), preview.bottom() + DIFFICULTY_GAP);
    // The label gets the width left between the preview's edge and the box, so the box has to be
    // placed first.
    add<SmartTextField>(base::utf8::toUpper(Resources::getText("DIFFICULTY")), "form-label")
        .fitLineInto({preview.x, box.y(), box.x() - LABEL_GAP - preview.x, ComboBox::CELL_HEIGHT})
        .setName("difficultylabel");
}

ScreenAddonLevelInfo::ScreenAddonLevelInfo(ScreenLevels& map, int number)
    : ScreenLevelInfoGeneric(map, number - 1, levels::Category::Challenge, SURVIVAL_PREVIEW) {
    const double middle = previewArea().center().x;
    auto& title = add<SmartTextField>(base::utf8::toUpper(Resources::getText("RECORD")), "caption-extra-large")
                      .alignTo(middle, previewArea().bottom() + RECORD_GAP, VerticalAlign::Top, Align::Center);
    title.setName("recordtitle");
    // Hangs from the title's measured bottom, so the title must be aligned before this.
    add<SmartTextField>(recordTimeOf(level()), "caption-extra-extra-large")
        .alignTo(middle, title.bounds().bottom(), VerticalAlign::Top, Align::Center)
        .setName("record");
}

initialGamestate ScreenAddonLevelInfo::makeRequest() const {
    initialGamestate request;
    request.levelnumber = level();
    // This briefing offers no choice of difficulty, so the request has a fixed one.
    request.difficulty = data::DIFFICULTY_NORMAL;
    request.type = initialGamestate::Type::Challenge;
    return request;
}

} // namespace screens
