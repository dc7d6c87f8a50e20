/*
 * Builds the shared results dialog and times its entrance. Title, table and showcase sit in one
 * container that fades in while the modal frame shrinks to its normal size. The end of the fade
 * brings the buttons, and the end of the zoom, a little later, brings the achievements. The
 * figures come from the current game state, so that must be final before construction.
 */
#include "dialogs/gameover/FormResults.h"

#include "base/Math.h"
#include "dialogs/gameover/StatisticsTable.h"
#include "media/audio/MusicManager.h"
#include "media/text/SmartTextField.h"
#include "progress/GameState.h"
#include "services/User.h"
#include "widgets/buttons/Buttons.h"

namespace dialogs {
namespace {

using display::Ease;
using progress::GameState;

/// Within the frame; everything is centred across it.
constexpr double TITLE_TOP = 35;
constexpr double TABLE_TOP = 135;

constexpr double LOGO_SECONDS = 0.15;
constexpr display::Point LOGO_START_SCALE{0, 0.5};
constexpr double FADE_SECONDS = 0.2;
constexpr double ZOOM_SECONDS = 0.3;
constexpr double FORMSTARTSCALE = 1.2;

} // namespace

FormResults::FormResults(const std::string& title, const std::vector<int>& time, bool triumph)
    : FormGameOver({.logo = triumph ? Logo{"winlogo", LOGO_SECONDS, LOGO_START_SCALE, true} : Logo{}}) {
    setName("gamewin");
    const progress::LevelStatistics& run = GameState::getInstance().getState();

    auto& content = add<Container>();
    content.setName("content");
    content.setPosition(frame().topLeft());
    // Coordinates inside the content start at the frame's corner, so half the frame's width is the
    // middle.
    const double middle = frame().width / 2;
    auto& heading = content.add<media::SmartTextField>(title, "form-gameover-title");
    heading.setName("title");
    heading.alignTo(middle, TITLE_TOP, display::VerticalAlign::Top, display::Align::Center);
    auto& table = content.add<StatisticsTable>(run, time);
    table.setName("statistics");
    table.setPosition(std::trunc(middle - StatisticsTable::WIDTH / 2), TABLE_TOP);
    _showcase = &content.add<Container>();
    _showcase->setPosition(middle, 0);

    content.setAlpha(0);
    // The buttons are children of the dialog, not of the content, so the table's bounds are
    // converted to the dialog's space. Until the fade ends there is no button to press.
    content.tween(FADE_SECONDS).alpha(1).ease(Ease::OutCubic).onComplete([this, &table] {
        addButtons(table.boundsIn(*this));
    });
    // The codes are copied, so the list shown is the one from construction even if the game state
    // changes during the zoom.
    zoomFrameIn([&table, codes = run.achievements] { table.showAchievements(codes); });
    media::MusicManager::getInstance().setState(triumph ? media::MusicMode::Win : media::MusicMode::Lose);
}

progress::AddonTimeInfo FormResults::settleRecord() {
    auto& state = GameState::getInstance();
    // Read before the update, so the result returned still compares the run with the old record. A
    // run that is no record is neither stored nor submitted.
    const progress::AddonTimeInfo run = state.getAddonTimeInfo();
    if (run.isRecord) {
        state.UpdateRecord(base::toInt(run.currentTime));
        services::User::getInstance().submitScore(base::toInt(run.currentTime), state.getMode());
    }
    return run;
}

void FormResults::addButtons(const display::Rect& table) {
    auto& restart = add<widgets::ButtonRestart>();
    auto& proceed = add<widgets::ButtonContinue>();
    // Leaves half a button's height free below the table: with its bottom at 300 and buttons 40
    // high, they stand at 320.
    const double top = table.bottom() + restart.height() / 2;
    restart.setPosition(table.x, top);
    proceed.setPosition(table.right() - proceed.width(), top);
    restart.onClick([this] { restartClick.emit(); });
    proceed.onClick([this] { menuClick.emit(); });
}

void FormResults::zoomFrameIn(std::function<void()> finished) {
    Container& panel = modalframe();
    const display::Point rest = panel.position();
    panel.setScale(FORMSTARTSCALE);
    // Scaling grows the panel right and down from its origin, so it moves back by half the growth
    // to stay centred. At 1.2 that is a tenth of the size: 50 for a width of 500. This relies on
    // the dialog having the default size.
    panel.setPosition(rest - DEFAULT_SIZE * ((FORMSTARTSCALE - 1) / 2));
    panel.setAlpha(0);
    panel.tween(ZOOM_SECONDS).alpha(FRAME_ALPHA).ease(Ease::Linear);
    // Separate from the fade because the easing differs; both take equally long, and `finished`
    // hangs on this one.
    panel.tween(ZOOM_SECONDS).scale(1).position(rest.x, rest.y).ease(Ease::OutCubic).onComplete(std::move(finished));
}

} // namespace dialogs
