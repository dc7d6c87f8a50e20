/*
 * Builds the sign-in question: a wrapped title and message in a modal frame, a close button and a
 * picture button. Declining reports and removes the dialog; agreeing reports and leaves it up with
 * dead buttons. Both buttons share one container, so that a single switch turns them off.
 */
#include "dialogs/FormAllowFB.h"

#include "data/Resources.h"
#include "data/ScreenGeometry.h"
#include "data/Text.h"
#include "media/Library.h"
#include "media/audio/SoundManager.h"
#include "media/text/SmartTextField.h"
#include "services/User.h"
#include "widgets/buttons/ButtonSimple.h"

namespace dialogs {
namespace {

using display::Rect;
using media::SmartTextField;

constexpr display::Point SIZE{500, 346};
constexpr display::Color SHADOW = display::Color::fromArgb(0x79000000);
constexpr double TEXT_WIDTH_SHARE = 0.8;
constexpr double TITLE_TOP = 10;
constexpr double MESSAGE_TOP = 55;
constexpr double CLOSE_SCALE = 1.25;
constexpr double CLOSE_MARGIN = 15;
constexpr double SIGN_IN_MARGIN = 25;

} // namespace

FormAllowFB::FormAllowFB() : FormModal({.size = SIZE, .shadowColor = SHADOW}) {
    setName("wndAllowFB");
    addTexts();
    addButtons();
}

void FormAllowFB::addTexts() {
    const display::Rect box = frame();
    const double width = TEXT_WIDTH_SHARE * box.width;
    const auto addText = [&](std::string text, std::string_view style, double top, std::string name) {
        auto& field = add<SmartTextField>(std::move(text), style);
        field.setName(std::move(name));
        field.wrapAt(width);
        // Across, the text is centred on the fill width, not on the frame; down, it is measured
        // from the frame's top. It wraps at 0.8 * 500 = 400.
        field.setPosition((data::fillWidth() - width) / 2, box.y + top);
    };
    addText(data::Resources::getText("ALLOW3RDPARTAUTHTITLE"), "auth-msg-title", TITLE_TOP, "title");
    addText(data::Text::replacePlaceholders("{ALLOW3RDPARTAUTH}"), "auth-msg", MESSAGE_TOP, "message");
}

void FormAllowFB::addButtons() {
    auto& buttons = add<Container>();

    auto& close = buttons.add<widgets::ButtonClose>("btnClose");
    close.setScale(CLOSE_SCALE);
    close.setPosition(frame().right() - close.width() - CLOSE_MARGIN, frame().y);
    close.onClick([this] {
        cancelled.emit();
        removeFromParent();
    });

    auto& signIn = buttons.add<Container>();
    signIn.setName("btnFB");
    signIn.setUseHandCursor(true);
    const Rect face = signIn.addChild(media::picture("facebook_button")).bounds();
    signIn.setPosition(frame().center().x - face.width / 2, frame().bottom() - SIGN_IN_MARGIN - face.height);
    signIn.onClick([this, &buttons] {
        media::playInterfaceSound("click");
        // Comes before the signal, so that a second tap cannot emit allowed again.
        buttons.setTouchable(false);
        // Listening starts before allowed goes out, so a cancel raised while its listeners run
        // still closes the dialog.
        listen(services::User::getInstance().fbCancelled, [this] { removeFromParent(); });
        allowed.emit();
    });
}

} // namespace dialogs
