/*
 * Lays out a modal form with one enemy's card, a header and an OK button, all placed from the
 * edges of the modal frame. Once built, the form waits until OK takes it off its parent.
 */
#include "dialogs/FormUnitInfo.h"

#include "data/Resources.h"
#include "data/ScreenGeometry.h"
#include "dialogs/cards/EnemyInfo.h"
#include "media/text/SmartTextField.h"
#include "widgets/buttons/Buttons.h"

#include <algorithm>

namespace dialogs {
namespace {

constexpr display::Point STATED_SIZE{610, 555};
constexpr double HEADER_TOP = 3;
constexpr double CARD_TOP = 40;
constexpr double CARD_RIGHT_MARGIN = 20;
constexpr double OK_LEFT = 322;
constexpr double OK_BOTTOM_MARGIN = 17;

/// The frame is taller than a screen of the design size, which would cut off its header; there it fits the screen.
display::Point frameSize() {
    // A fill height of 500 gives a frame of 610 by 500; from 555 up the stated height holds.
    return {STATED_SIZE.x, std::min<double>(STATED_SIZE.y, data::fillHeight())};
}

} // namespace

FormUnitInfo::FormUnitInfo(const std::string& unitCode) : FormModal({.size = frameSize(), .accompanyMusic = true}) {
    setName("unitInfo");
    const display::Rect box = frame();

    auto& ok = add<widgets::ButtonOK>();
    ok.setPosition(box.x + OK_LEFT, box.bottom() - OK_BOTTOM_MARGIN - ok.height());
    ok.onClick([this] { removeFromParent(); });

    auto& header = add<media::SmartTextField>(data::Resources::getText("UNITINFO"), "form-title");
    header.setName("header");
    header.alignTo(box.center().x, box.y + HEADER_TOP, display::VerticalAlign::Top, display::Align::Center);

    auto& card = add<EnemyInfo>(unitCode);
    // The card is still just its outline here, so the outline's width decides the place, with its
    // right edge 20 inside the frame.
    card.setPosition(box.right() - card.width() - CARD_RIGHT_MARGIN, box.y + CARD_TOP);
}

} // namespace dialogs
