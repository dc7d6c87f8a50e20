#include "dialogs/FormAllowFB.h"

#include "data/Resources.h"
#include "data/Text.h"
#include "media/Library.h"
#include "media/audio/SoundManager.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "services/User.h"
#include "widgets/buttons/ButtonSimple.h"
#include "widgets/buttons/Highlight.h"

namespace dialogs {
namespace {

using display::Rect;
using media::SmartTextField;

constexpr display::Point SIZE{500, 346};
constexpr display::Color SHADOW = display::Color::fromArgb(0x79000000);
/// Within the frame.
constexpr Rect TITLE{65, 10, 370, 34};
constexpr Rect PANEL{30, 55, 440, 202};
constexpr Rect MESSAGE = PANEL.inflated(-20, -12);
constexpr double CLOSE_SCALE = 1.25;
constexpr double CLOSE_MARGIN = 15;
constexpr double SIGN_IN_MARGIN = 25;
constexpr double INERT_ALPHA = 0.4;

} // namespace

FormAllowFB::FormAllowFB() : FormModal({.size = SIZE, .shadowColor = SHADOW}) {
    setName("wndAllowFB");
    addTexts();
    addButtons();
}

void FormAllowFB::addTexts() {
    const display::Point corner = frame().topLeft();
    add<SmartTextField>(data::Resources::getText("ALLOW3RDPARTAUTHTITLE"), "auth-msg-title")
        .fitLineInto(TITLE.translated(corner));
    addChild(media::GraphicTools::getPanel(PANEL.translated(corner), READING_GLASS));
    add<SmartTextField>(data::Text::replacePlaceholders("{ALLOW3RDPARTAUTH}"), "auth-msg")
        .fitInto(MESSAGE.translated(corner), display::VerticalAlign::Center);
}

void FormAllowFB::addButtons() {
    auto& buttons = add<Container>();

    auto& close = buttons.add<widgets::ButtonClose>("btnClose");
    close.setScale(CLOSE_SCALE);
    close.setPosition(frame().right() - widgets::ButtonSimple::SIZE * CLOSE_SCALE - CLOSE_MARGIN, frame().y);
    close.onClick([this] {
        cancelled.emit();
        removeFromParent();
    });

    auto& signIn = buttons.add<Container>();
    signIn.setName("btnFB");
    const Rect face = signIn.addChild(media::picture("facebook_button")).bounds();
    widgets::addHighlight(signIn, face);
    signIn.setPosition(frame().center().x - face.width / 2, frame().bottom() - SIGN_IN_MARGIN - face.height);
    signIn.onClick([this, &buttons] {
        media::playInterfaceSound("click");
        buttons.setTouchable(false);
        buttons.setAlpha(INERT_ALPHA);
        listen(services::User::getInstance().fbCancelled, [this] { removeFromParent(); });
        allowed.emit();
    });
}

} // namespace dialogs
