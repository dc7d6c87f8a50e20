/*
 * Lays out the pause menu: a spinning logo, a panel with rows of switches in two columns, and
 * three buttons under it. Each switch starts from the present setting and writes changes straight
 * back through its own setter. The buttons emit signals and leave the dialog in place; Restart and
 * Quit first report the end of the battle.
 */
#include "dialogs/FormSettings.h"

#include "base/Math.h"
#include "data/Resources.h"
#include "game/BattleReports.h"
#include "game/Game.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "progress/Settings.h"
#include "widgets/buttons/Buttons.h"
#include "widgets/inputs/Checkbox.h"

#include <fmt/core.h>

namespace dialogs {
namespace {

using display::Ease;
using display::Rect;
using progress::Settings;
using Reason = services::GameoverReport::Reason;

/// Within the frame, borders included: the panel is centred across it.
constexpr double PANEL_TOP = 35;
constexpr display::Point PANEL_SIZE{532, 252};
constexpr Rect FIRST_ROW{40, 45, 248, 37};
/// Each row's size and a gap of 10 across, 8 down.
constexpr display::Point ROW_PITCH{258, 45};
// Five switches make a column of three and a column of two.
constexpr std::size_t ROWS_PER_COLUMN = 3;
/// Within a row.
constexpr Rect LABEL{10, 5, 160, 20};
constexpr display::Point SWITCH{188, 7};

constexpr double ENTRANCE_TURNS = 1.5;
constexpr double ENTRANCE_SECONDS = 1.5;
constexpr double FLICK_TURNS = 2;
constexpr double FLICK_SECONDS = 2.8;

// The value is a snapshot taken when the menu is built; later changes go one way, from the
// checkbox to the setter.
struct Switch {
    std::string_view label;
    bool on;
    std::function<void(bool)> set;
};

// The order here decides each switch's place and the number in its name. The setters keep a
// reference to the settings, which must outlive the menu.
std::vector<Switch> switchesOf(Settings& settings) {
    return {
        {"MUSIC", settings.music(), [&settings](bool on) { settings.setMusic(on); }},
        {"SOUNDEFFECTS", settings.sfx(), [&settings](bool on) { settings.setSfx(on); }},
        {"BROADCAST", settings.broadcast(), [&settings](bool on) { settings.setBroadcast(on); }},
        {"DUST", settings.dust, [&settings](bool on) { settings.dust = on; }},
        {"SHAKE", settings.tremor, [&settings](bool on) { settings.tremor = on; }},
    };
}

void addSwitch(display::Container& menu, display::Point corner, std::size_t index, const Switch& setting) {
    // Columns fill downwards. Index 4 gives column 1 and row 1, so its row starts at (40 + 258, 45
    // + 45) = (298, 90) from the frame's corner.
    const std::size_t column = index / ROWS_PER_COLUMN;
    const Rect row = FIRST_ROW.translated(corner).translated(
        {static_cast<double>(column) * ROW_PITCH.x, static_cast<double>(index % ROWS_PER_COLUMN) * ROW_PITCH.y});
    menu.addChild(media::GraphicTools::getPanel(row)).setName(fmt::format("row{}", index));

    auto& checkbox = menu.add<widgets::Checkbox>(setting.on);
    checkbox.setName(fmt::format("switcher{}", index));
    checkbox.setPosition(row.topLeft() + SWITCH);
    checkbox.listen(checkbox.valueChanged, setting.set);

    auto& label = menu.add<media::SmartTextField>(data::Resources::getText(setting.label), "form-settings-label");
    label.setName(fmt::format("label{}", index));
    label.fitLineInto(LABEL.translated(row.topLeft()));
}

} // namespace

FormSettings::FormSettings(game::Game& game) : FormModal({.logo = {.code = "settingslogo"}}) {
    setName("settings");
    // In a frame 580 wide the panel starts (580 - 532) / 2 = 24 from the left edge.
    const Rect panel{frame().center().x - PANEL_SIZE.x / 2, frame().y + PANEL_TOP, PANEL_SIZE.x, PANEL_SIZE.y};
    addChild(media::GraphicTools::getPanel(panel)).setName("panel");
    spinLogo();
    addButtons(panel, game);

    const std::vector<Switch> switches = switchesOf(Settings::getInstance());
    for (std::size_t index = 0; index < switches.size(); ++index)
        addSwitch(*this, frame().topLeft(), index, switches[index]);

    game.cancelActions();
    services::Analytics::getInstance().TrackView("Settings");
}

void FormSettings::spinLogo() {
    // Never null here, because the constructor passes a logo code to FormModal.
    DisplayObject& gear = *logo();
    gear.setUseHandCursor(true);
    gear.tween(ENTRANCE_SECONDS).rotation(ENTRANCE_TURNS * base::TWO_PI).ease(Ease::OutCubic);
    gear.on(display::Pointer::RollOver, [&gear](const display::PointerEvent& event) {
        // Rolling over during the entrance or an earlier flick changes nothing.
        if (gear.isTweening())
            return;
        // The side is judged in the gear's own coordinates, which turn with it.
        const double direction = gear.globalToLocal(event.position).x > gear.pivot().x ? 1 : -1;
        // The flick's target is an absolute angle of two turns either way. Without this wrap, a
        // second flick to the same side would start at its own target and not move; wrapped, two
        // full turns become 0. After the entrance, 1.5 turns become half a turn.
        gear.setRotation(std::fmod(gear.rotation(), base::TWO_PI));
        gear.tween(FLICK_SECONDS).rotation(direction * FLICK_TURNS * base::TWO_PI).ease(Ease::OutCubic);
    });
}

void FormSettings::addButtons(const Rect& panel, game::Game& game) {
    auto& resume = add<widgets::ButtonResume>();
    auto& restart = add<widgets::ButtonRestart>();
    auto& quit = add<widgets::ButtonQuit>();
    const double top = std::trunc(panel.bottom()) + resume.height() / 2;
    resume.setPosition(panel.x, top);
    restart.setPosition(panel.center().x - restart.width() / 2, top);
    quit.setPosition(panel.right() - quit.width(), top);

    resume.onClick([this] { resumeClick.emit(); });
    // The report goes first, while game.world() is still the battle being left, since listeners
    // may act on the signal at once. The handler keeps a reference to the game, which must outlive
    // the menu.
    restart.onClick([this, &game] {
        game::BattleReports::trackGameover(game.world(), Reason::Restart);
        restartClick.emit();
    });
    quit.onClick([this, &game] {
        game::BattleReports::trackGameover(game.world(), Reason::Quit);
        menuClick.emit();
    });
}

} // namespace dialogs
