#include "dialogs/gameover/FormLose.h"

#include "base/Utf8.h"
#include "data/Resources.h"
#include "data/Text.h"
#include "media/audio/MusicManager.h"
#include "media/text/FontsAsset.h"
#include "widgets/buttons/Buttons.h"
#include "widgets/inputs/DifficultyBox.h"

namespace dialogs {
namespace {

using display::Rect;
using media::SmartTextField;

constexpr display::Point SIZE{556, 362};
/// Within the frame.
constexpr Rect PANEL{40, 35, 476, 252};
constexpr Rect TITLE{40, 50, 476, 42};
constexpr Rect ADVICE{60, 160, 436, 112};
constexpr double COMBO_TOP = 110;
constexpr double LABEL_GAP = 10;

std::string capitals(std::string_view key) {
    return base::utf8::toUpper(data::Resources::getText(key));
}

} // namespace

FormLose::FormLose() : FormGameOver({.size = SIZE, .logo = {.code = "defeatlogo"}}) {
    setName("gamelose");
    const Rect panel = PANEL.translated(frame().topLeft());
    addChild(media::GraphicTools::getPanel(panel, READING_GLASS));
    bringToFront(*logo());
    add<SmartTextField>(capitals("LOOSE"), "form-gameover-title").fitLineInto(TITLE.translated(frame().topLeft()));
    addButtons(panel);
    addAdvice();
    addCombo();
    media::MusicManager::getInstance().setState(media::MusicMode::Lose);
}

void FormLose::addAdvice() {
    display::TextFormat format = media::FontsAsset::getStyle("form-label");
    format.align = display::Align::Center;
    format.color = media::GraphicTools::COLOR_MUTED;
    add<SmartTextField>(data::Text::replacePlaceholders("{LOOSEHINT}"), format)
        .fitInto(ADVICE.translated(frame().topLeft()), display::VerticalAlign::Center);
}

void FormLose::addCombo() {
    auto& label = add<SmartTextField>(capitals("DIFFICULTY"), "form-label");
    auto& combo = add<widgets::DifficultyBox>();
    const double left = std::floor(frame().center().x - (label.width() + LABEL_GAP + combo.width()) / 2);
    combo.setPosition(left + std::ceil(label.width()) + LABEL_GAP, frame().y + COMBO_TOP);
    label.alignTo(left, combo.bounds().center().y, display::VerticalAlign::Center);
}

void FormLose::addButtons(const Rect& panel) {
    auto& quit = add<widgets::ButtonQuit>();
    auto& restart = add<widgets::ButtonRestart>();
    const double top = std::floor((panel.bottom() + frame().bottom() - quit.height()) / 2);
    quit.setPosition(panel.x, top);
    restart.setPosition(panel.right() - restart.width(), top);
    quit.onClick([this] { menuClick.emit(); });
    restart.onClick([this] { restartClick.emit(); });
}

} // namespace dialogs
