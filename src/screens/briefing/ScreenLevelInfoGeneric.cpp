/*
 * Runs a briefing from its first frame to the start of the battle. The constructor lays out the
 * preview and the texts; once the screen has arrived, each frame moves the typewriter on and
 * copies its page into the description. Launch stops the typing, swaps the buttons for a spinner
 * and, two frames later, emits the request through the map. The map's `gameStarted` or
 * `launchFailed` then either removes this screen or brings the buttons back.
 */
#include "screens/briefing/ScreenLevelInfoGeneric.h"

#include "data/Text.h"
#include "display/Stage.h"
#include "levels/LevelDescription.h"
#include "levels/LevelManager.h"
#include "media/pictures/TexturesAsset.h"
#include "screens/map/LevelPreview.h"
#include "screens/map/ScreenLevels.h"
#include "widgets/buttons/Buttons.h"
#include "widgets/decorations/Loading.h"

namespace screens {
namespace {

using display::Rect;
using levels::LevelManager;
using media::SmartTextField;

constexpr double TITLE_TOP = 4;
constexpr display::Point DESCRIPTION_SIZE{340, 280};
constexpr double COLUMN_GAP = 20;
constexpr double SPINNER_SCALE = 1.25;
/// The spinner's radius at its scale, and how far below Launch's top its centre stands.
constexpr double SPINNER_RADIUS = 15;
constexpr double SPINNER_DROP = 14;

/// The preview and the description beside it are centred across the panel.
Rect placePreview(display::Point size) {
    // With a preview 300 wide the columns take 300 + 20 + 340 = 660, so on a panel 750 wide the
    // preview starts at 45.
    const double columns = size.x + COLUMN_GAP + DESCRIPTION_SIZE.x;
    return {std::floor((BasicScreen::visibleWidth() - columns) / 2), ScreenLevelInfoGeneric::CONTENT_TOP, size.x,
            size.y};
}

} // namespace

ScreenLevelInfoGeneric::ScreenLevelInfoGeneric(ScreenLevels& map, int level, levels::Category category,
                                               display::Point previewSize)
    : SubScreen(map, "briefing", "screen_logo_levels", "Level Info"), _level(level),
      _previewArea(placePreview(previewSize)),
      _typewriter(LevelManager::getInstance().getMissionDesc(level, category)) {
    const auto& catalogue = LevelManager::getInstance();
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

// Called as the screen arrives, so nothing can be launched while it is still sliding in.
void ScreenLevelInfoGeneric::addButtons(ButtonBar& bar) {
    SubScreen::addButtons(bar);
    bar.addRight<widgets::ButtonLaunch>().onClick([this] { launch(); });
}

void ScreenLevelInfoGeneric::onArrived() {
    _typing = enterFrame().connect([this] { type(); });
    // A click skips to the full text. `finish` changes only the typewriter, so `type` is called to
    // show the result and end the frame connection.
    onClick([this] {
        _typewriter.finish();
        type();
    });
}

void ScreenLevelInfoGeneric::goBack() {
    _typing.disconnect();
    SubScreen::goBack();
}

// The spinner is a child of the parent, not of this screen, so it would stay behind if it were not
// removed here.
void ScreenLevelInfoGeneric::onRemovedFromStage() {
    _launchAnswers.clear();
    removeSpinner();
    SubScreen::onRemovedFromStage();
}

void ScreenLevelInfoGeneric::addTexts(const std::string& missionName) {
    add<SmartTextField>(data::Text::replaceFirst(missionName, "\\n", " "), "header")
        .alignTo(visibleWidth() / 2, TITLE_TOP, display::VerticalAlign::Top, display::Align::Center)
        .setName("title");
    // The pointer is kept because `type` rewrites this field on every frame.
    _description =
        &add<SmartTextField>(_typewriter.shown(), "description")
             .fitInto({_previewArea.right() + COLUMN_GAP, _previewArea.y, DESCRIPTION_SIZE.x, DESCRIPTION_SIZE.y});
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
    // This clears the earlier answers, so it must come before the new connections are made. They
    // in turn are made before the request goes out, so that even an immediate answer is heard.
    awaitBattle(true);
    _launchAnswers += map().gameStarted.connect([this] { giveWayToBattle(); });
    _launchAnswers += map().launchFailed.connect([this] { awaitBattle(false); });
    // Building a level holds up a frame, so the spinner is given the time to appear first.
    after(2.0 / display::Stage::FRAME_RATE, [this] { map().launchClick.emit(makeRequest()); });
}

void ScreenLevelInfoGeneric::awaitBattle(bool waiting) {
    // Without this, a second try after a failed launch would be answered twice.
    _launchAnswers.clear();
    setTouchable(!waiting);
    if (!waiting) {
        removeSpinner();
        buttons()->setVisible(true);
        return;
    }
    // The spinner takes Launch's place at the right end of the row.
    const display::Rect launch = buttons()->findByName("btnlaunch")->boundsIn(*parent());
    // The button bar stands beside this screen, so Launch is measured in the parent's coordinates
    // and the spinner is added there too.
    auto& spinner = parent()->add<widgets::Loading>();
    spinner.setScale(SPINNER_SCALE);
    spinner.setPosition(launch.right() - SPINNER_RADIUS, launch.y + SPINNER_DROP);
    _spinner = &spinner;
    // Hides Back along with Launch for as long as the wait lasts.
    buttons()->setVisible(false);
}

// Reached from a failed launch, a started battle and the removal of the screen, so there may be no
// spinner to remove.
void ScreenLevelInfoGeneric::removeSpinner() {
    if (DisplayObject* spinner = _spinner.get())
        spinner->removeFromParent();
}

void ScreenLevelInfoGeneric::giveWayToBattle() {
    removeSpinner();
    // Hides the container that holds all the screens. It has to come before the removal, after
    // which this screen has no parent to ask.
    parent()->setVisible(false);
    removeFromParent();
}

} // namespace screens
