/*
 * Shows a heading, a message fitted into a fixed box and an OK button that takes the dialog down.
 */
#include "dialogs/FormLoadFailure.h"

#include "data/Resources.h"
#include "media/text/SmartTextField.h"
#include "widgets/buttons/Buttons.h"

namespace dialogs {
namespace {

constexpr display::Point SIZE{420, 190};
constexpr double MARGIN = 20;
constexpr double TEXT_TOP = 48;
constexpr double TEXT_HEIGHT = 80;

} // namespace

FormLoadFailure::FormLoadFailure() : FormModal({.size = SIZE}) {
    setName("loadFailure");
    addHeader("LOADFAILED");
    // The box is 420 - 2 * 20 = 380 wide and ends 48 + 80 = 128 below the frame's top.
    add<media::SmartTextField>(data::Resources::getText("LOADFAILEDDESC"), "auth-msg")
        .fitInto({frame().x + MARGIN, frame().y + TEXT_TOP, SIZE.x - 2 * MARGIN, TEXT_HEIGHT},
                 display::VerticalAlign::Center);

    auto& ok = add<widgets::ButtonOK>();
    ok.setPosition(frame().center().x - ok.width() / 2, frame().bottom() - MARGIN - ok.height());
    ok.onClick([this] { removeFromParent(); });
}

} // namespace dialogs
