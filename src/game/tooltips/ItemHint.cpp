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

display::Ref<ItemHint> ItemHint::show(display::Container& layer, int locationCode,
                                      const display::DisplayObject& beside, const Rect& keepClear) {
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
    // A long card, enlarged for a small screen, would have no place left but over the menu.
    added.setScale(std::min(1.0, (heightBetweenPanels() - 2 * MARGIN) / added.stageBounds().height));
    added.setPosition(globalToLocal(snapToPixel(cornerFor(added.stageBounds()))));
    added.setAlpha(0);
    added.tween(FADE_SECONDS).alpha(1).delay(delay).ease(display::Ease::OutCubic);
    return added;
}

/// Above and to the right of the anchor where there is room, else below it or to its left.
Point ItemHint::cornerFor(Rect card) const {
    const double offset = OFFSET * hudScale();
    card.y = _anchor.y - offset - card.height;
    if (card.y < MARGIN)
        card.y = _anchor.y + offset;
    card.x = std::max(_anchor.x + offset, _keepClear.right());
    if (card.right() > screenRect().right() - MARGIN)
        card.x = std::min(_anchor.x - offset, _keepClear.x) - card.width;
    return card.topLeft() + shiftIntoView(card, MARGIN);
}

} // namespace game
