#include "screens/briefing/ScreenLevelInfoGeneric.h"

#include "data/Text.h"
#include "display/Stage.h"
#include "levels/LevelDescription.h"
#include "levels/LevelManager.h"
#include "media/pictures/GraphicTools.h"
#include "media/pictures/TexturesAsset.h"
#include "media/text/FontsAsset.h"
#include "screens/map/LevelPreview.h"
#include "screens/map/ScreenLevels.h"
#include "widgets/buttons/Buttons.h"
#include "widgets/decorations/Loading.h"

namespace screens {
namespace {

using display::Rect;
using levels::LevelManager;
using media::SmartTextField;

constexpr double TITLE_HEIGHT = 52;
constexpr double TITLE_MARGIN = 20;
constexpr double TEXT_WIDTH = 340;
constexpr double TEXT_PADDING = 14;
constexpr double TEXT_PANEL_WIDTH = TEXT_WIDTH + 2 * TEXT_PADDING;
constexpr double TEXT_SIZE = 16;
constexpr double TEXT_LEADING = 4;
constexpr double COLUMN_GAP = 20;
/// Both columns are as high as this, and centred in what the title leaves.
constexpr double CONTENT_HEIGHT = 288;
constexpr double BOTTOM_MARGIN = 35;
constexpr double SPINNER_SCALE = 1.25;
constexpr double SPINNER_RADIUS = 16;

Rect placePreview(display::Point size) {
    const double spareHeight = BasicScreen::visibleHeight() - TITLE_HEIGHT - CONTENT_HEIGHT - BOTTOM_MARGIN;
    return {std::round((BasicScreen::visibleWidth() - size.x - COLUMN_GAP - TEXT_PANEL_WIDTH) / 2),
            TITLE_HEIGHT + std::round(spareHeight / 2), size.x, size.y};
}

} // namespace

ScreenLevelInfoGeneric::ScreenLevelInfoGeneric(ScreenLevels& map, int level, levels::Category category,
                                               display::Point previewSize)
    : SubScreen(map, "briefing", "screen_logo_levels", "Level Info"), _level(level),
      _previewArea(placePreview(previewSize)),
      _typewriter(LevelManager::getInstance().getMissionDesc(level, category)) {
    const auto& catalogue = LevelManager::getInstance();
    addChild(media::GraphicTools::getPanel(_previewArea.inflated(1, 1)));
    auto& preview =
        add<LevelPreview>(catalogue.getPreviewLarge(level, category).value().key, previewSize.x, previewSize.y);
    preview.setName("minimap");
    preview.setPosition(_previewArea.topLeft());
    addTexts(catalogue.getMissionName(level, category));
    // The terrain is decoded while the player reads.
    if (const auto setting = catalogue.peekSetting(level, category))
        media::TexturesAsset::getInstance().prefetchSetting(*setting == levels::Setting::B ? media::Atlas::SettingB
                                                                                           : media::Atlas::SettingA);
}

void ScreenLevelInfoGeneric::addButtons(ButtonBar& bar) {
    SubScreen::addButtons(bar);
    bar.addRight<widgets::ButtonLaunch>().onClick([this] { launch(); });
}

void ScreenLevelInfoGeneric::onArrived() {
    _typing = enterFrame().connect([this] { type(); });
    onClick([this] {
        _typewriter.finish();
        type();
    });
}

void ScreenLevelInfoGeneric::goBack() {
    _typing.disconnect();
    SubScreen::goBack();
}

void ScreenLevelInfoGeneric::onRemovedFromStage() {
    _launchAnswers.clear();
    SubScreen::onRemovedFromStage();
}

void ScreenLevelInfoGeneric::addTexts(const std::string& missionName) {
    add<SmartTextField>(data::Text::replaceFirst(missionName, "\\n", " "), "header")
        .fitLineInto(Rect{0, _previewArea.y - TITLE_HEIGHT, visibleWidth(), TITLE_HEIGHT}.inflated(-TITLE_MARGIN, 0));

    const Rect page{_previewArea.right() + COLUMN_GAP, _previewArea.y - 1, TEXT_PANEL_WIDTH, CONTENT_HEIGHT + 1};
    addChild(media::GraphicTools::getPanel(page)).fillRect({0, 0, 2, page.height}, media::GraphicTools::COLOR_AMBER);

    display::TextFormat format = media::FontsAsset::getStyle("description");
    format.size = TEXT_SIZE;
    format.leading = TEXT_LEADING;
    _description =
        &add<SmartTextField>(_typewriter.shown(), format).fitInto(page.inflated(-TEXT_PADDING, -TEXT_PADDING));
    _description->setName("description");
}

void ScreenLevelInfoGeneric::type() {
    _typewriter.advance(1.0 / display::Stage::FRAME_RATE);
    _description->setText(_typewriter.shown());
    if (_typewriter.finished())
        _typing.disconnect();
}

void ScreenLevelInfoGeneric::launch() {
    _typing.disconnect();
    awaitBattle(true);
    _launchAnswers += map().gameStarted.connect([this] { giveWayToBattle(); });
    _launchAnswers += map().launchFailed.connect([this] { awaitBattle(false); });
    // Building a level holds up a frame, so the spinner is given the time to appear first.
    after(2.0 / display::Stage::FRAME_RATE, [this] { map().launchClick.emit(makeRequest()); });
}

void ScreenLevelInfoGeneric::awaitBattle(bool waiting) {
    _launchAnswers.clear();
    setTouchable(!waiting);
    buttons()->setVisible(!waiting);
    if (!waiting) {
        _spinner->removeFromParent();
        return;
    }
    _spinner = add<widgets::Loading>();
    _spinner->setScale(SPINNER_SCALE);
    _spinner->setPosition(visibleWidth() - SPINNER_RADIUS, visibleHeight() + BORDERBOTTOM / 2);
}

void ScreenLevelInfoGeneric::giveWayToBattle() {
    parent()->setVisible(false);
    removeFromParent();
}

} // namespace screens
