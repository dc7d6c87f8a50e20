/*
 * Composes the defeat dialog: a shaded panel with the logo and the title over it, a difficulty box
 * with its label, and two buttons below the panel. The panel's rectangle is moved from frame to
 * dialog coordinates once, and the buttons are lined up with its edges. Building the dialog also
 * switches the music. The buttons just emit the signals of the base class, so nothing closes until
 * the owner acts on them.
 */
#include "dialogs/gameover/FormLose.h"

#include "base/Utf8.h"
#include "data/Resources.h"
#include "media/audio/MusicManager.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "widgets/buttons/Buttons.h"
#include "widgets/inputs/DifficultyBox.h"

namespace dialogs {
namespace {

using display::Rect;
using media::SmartTextField;

constexpr display::Point SIZE{556, 362};
/// Within the frame.
constexpr Rect PANEL{40, 35, 476, 252};
constexpr double TITLE_TOP = 50;
constexpr double COMBO_TOP = 100;
constexpr double LABEL_TOP = 105;
constexpr double LABEL_GAP = 6;

std::string capitals(std::string_view key) {
    return base::utf8::toUpper(data::Resources::getText(key));
}

} // namespace

FormLose::FormLose() : FormGameOver({.size = SIZE, .logo = {.code = "defeatlogo"}}) {
    setName("gamelose");
    const Rect panel = PANEL.translated(frame().topLeft());
    // A plain shade, without the ring of other panels.
    auto& shade = addChild(media::GraphicTools::getRectangle(panel.width, panel.height, DEFAULT_SHADOW_COLOR));
    shade.setName("panel");
    shade.setPosition(panel.topLeft());
    // The logo exists before the shade is added, so without this the shade would lie over it.
    bringToFront(*logo());
    auto& title = add<SmartTextField>(capitals("LOOSE"), "form-gameover-title");
    title.setName("title");
    title.alignTo(frame().center().x, frame().y + TITLE_TOP, display::VerticalAlign::Top, display::Align::Center);
    addButtons(panel);
    addCombo();
    media::MusicManager::getInstance().setState(media::MusicMode::Lose);
}

void FormLose::addCombo() {
    auto& label = add<SmartTextField>(capitals("DIFFICULTY"), "form-label");
    label.setName("difficultyLabel");
    auto& combo = add<widgets::DifficultyBox>();
    // Centres label, gap and box as one group. With widths of 80 and 114 the group is 200 wide and
    // starts 100 left of the middle.
    const double left = frame().center().x - (label.width() + LABEL_GAP + combo.width()) / 2;
    label.alignTo(left, frame().y + LABEL_TOP);
    combo.setPosition(left + label.width() + LABEL_GAP, frame().y + COMBO_TOP);
}

void FormLose::addButtons(const Rect& panel) {
    auto& quit = add<widgets::ButtonQuit>();
    auto& restart = add<widgets::ButtonRestart>();
    // Centres the buttons in the strip under the panel, on a whole unit. Within the frame the
    // strip runs from 287 to 362, so a button 41 high stands at 304.
    const double top = std::floor((panel.bottom() + frame().bottom() - quit.height()) / 2);
    quit.setPosition(panel.x, top);
    restart.setPosition(panel.right() - restart.width(), top);
    quit.onClick([this] { menuClick.emit(); });
    restart.onClick([this] { restartClick.emit(); });
}

} // namespace dialogs
