#include "dialogs/FormUnitInfo.h"

#include "dialogs/cards/EnemyInfo.h"
#include "widgets/buttons/Buttons.h"

namespace dialogs {
namespace {

/// The card has small print, and the dialog room to spare.
constexpr double CARD_SCALE = 1.2;
constexpr double CARD_TOP = 40;
constexpr double SIDE_MARGIN = 20;
constexpr double FOOTER_HEIGHT = 63;
constexpr double BOTTOM_MARGIN = 17;
constexpr display::Point SIZE{EnemyInfo::WIDTH * CARD_SCALE + 2 * SIDE_MARGIN,
                              CARD_TOP + EnemyInfo::HEIGHT* CARD_SCALE + FOOTER_HEIGHT};

} // namespace

FormUnitInfo::FormUnitInfo(const std::string& unitCode) : FormModal({.size = SIZE, .accompanyMusic = true}) {
    setName("unitInfo");
    addHeader("UNITINFO");

    auto& card = add<EnemyInfo>(unitCode);
    card.setScale(CARD_SCALE);
    card.setPosition(frame().x + SIDE_MARGIN, frame().y + CARD_TOP);

    auto& ok = add<widgets::ButtonOK>();
    ok.setPosition(frame().right() - SIDE_MARGIN - ok.width(), frame().bottom() - BOTTOM_MARGIN - ok.height());
    ok.onClick([this] { removeFromParent(); });
}

} // namespace dialogs
