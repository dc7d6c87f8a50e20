#include "game/tooltips/ItemHint.h"

#include "data/AppConfig.h"
#include "data/tables/LocationInfo.h"
#include "game/HudLayout.h"
#include "game/tooltips/Tooltip.h"
#include "progress/GameState.h"

namespace game {
namespace {

using display::Point;
using display::Rect;

constexpr double FADE_SECONDS = 0.2;
constexpr double SHORT_DELAY_SECONDS = 0.3;
constexpr double FULL_CARD_DELAY_SECONDS = 2;
constexpr double OFFSET = 25;
constexpr double MARGIN = 10;

} // namespace

display::Ref<ItemHint> ItemHint::show(display::Container& layer, int locationCode, const display::DisplayObject& beside,
                                      const Rect& keepClear) {
    if (progress::GameState::getInstance().isDebugrun())
        return {};
    auto& hint = layer.add<ItemHint>(beside.localToGlobal({}), keepClear);
    hint.setScale(steadyScale(layer));

    if (data::AppConfig::getInstance().mobile) {
        hint.addCard(Tooltip::getToolTip(locationCode), 0);
    } else if (locationCode == data::NO_ITEM) {
        hint.addCard(Tooltip::getToolTip(locationCode), SHORT_DELAY_SECONDS);
    } else {
        auto& mini = hint.addCard(Tooltip::getMiniToolTip(locationCode), SHORT_DELAY_SECONDS);
        mini.after(FULL_CARD_DELAY_SECONDS, [&mini] { mini.removeFromParent(); });
        hint.addCard(Tooltip::getToolTip(locationCode), FULL_CARD_DELAY_SECONDS);
    }
    return hint;
}

display::DisplayObject& ItemHint::addCard(std::unique_ptr<display::DisplayObject> card, double delay) {
    display::DisplayObject& added = addChild(std::move(card));
    added.setScale(scaleToFit(added.stageBounds()));
    added.setPosition(globalToLocal(snapToPixel(cornerFor(added.stageBounds()))));
    added.setAlpha(0);
    added.tween(FADE_SECONDS).alpha(1).delay(delay).ease(display::Ease::OutCubic);
    return added;
}

/// A card that was enlarged for a small screen might have no place left but over the menu.
double ItemHint::scaleToFit(const Rect& card) const {
    const Rect room = bandBetweenPanels(screenRect()).inflated(-MARGIN, -MARGIN);
    const double widerSide = std::max(_keepClear.x - room.x, room.right() - _keepClear.right());
    return std::min({1.0, room.height / card.height, widerSide / card.width});
}

/// Above and to the right of the anchor where there is room, else below it or to its left.
Point ItemHint::cornerFor(Rect card) const {
    const double offset = OFFSET * hudScale();
    card.y = _anchor.y - offset - card.height;
    if (card.y < MARGIN)
        card.y = _anchor.y + offset;
    card.x = std::max(_anchor.x + offset, _keepClear.right());
    const bool moreRoomOnTheLeft = _keepClear.center().x > screenRect().center().x;
    if (card.right() > screenRect().right() - MARGIN && moreRoomOnTheLeft)
        card.x = std::min(_anchor.x - offset, _keepClear.x) - card.width;
    return card.topLeft() + shiftInto(card, bandBetweenPanels(card).inflated(-MARGIN, -MARGIN));
}

} // namespace game
