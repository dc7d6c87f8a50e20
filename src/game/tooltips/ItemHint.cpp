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

/// Above and to the right of the anchor where there is room, else below it or to its left.
Point cornerBeside(Point anchor, Rect card) {
    const Rect area = screenRect().inflated(-MARGIN, -MARGIN);
    const double offset = OFFSET * hudScale();
    card.x = anchor.x + offset;
    card.y = anchor.y - offset - card.height;
    if (card.right() > area.right())
        card.x = anchor.x - offset - card.width;
    if (card.y < area.y)
        card.y = anchor.y + offset;
    return card.topLeft() + shiftInto(card, area);
}

} // namespace

display::Ref<ItemHint> ItemHint::show(display::Container& layer, int locationCode,
                                      const display::DisplayObject& beside) {
    if (progress::GameState::getInstance().isDebugrun())
        return {};
    auto& hint = layer.add<ItemHint>();
    hint.setScale(steadyScale(layer));
    const Point anchor = beside.localToGlobal({});

    if (data::AppConfig::getInstance().mobile) {
        hint.addCard(Tooltip::getToolTip(locationCode), anchor, 0);
    } else if (locationCode == data::NO_ITEM) {
        hint.addCard(Tooltip::getToolTip(locationCode), anchor, SHORT_DELAY_SECONDS);
    } else {
        auto& mini = hint.addCard(Tooltip::getMiniToolTip(locationCode), anchor, SHORT_DELAY_SECONDS);
        mini.after(FULL_CARD_DELAY_SECONDS, [&mini] { mini.removeFromParent(); });
        hint.addCard(Tooltip::getToolTip(locationCode), anchor, FULL_CARD_DELAY_SECONDS);
    }
    return hint;
}

display::DisplayObject& ItemHint::addCard(std::unique_ptr<display::DisplayObject> card, Point anchor, double delay) {
    display::DisplayObject& added = addChild(std::move(card));
    // A long card, enlarged for a small screen, could be taller than that screen.
    added.setScale(std::min(1.0, (screenRect().height - 2 * MARGIN) / added.stageBounds().height));
    added.setPosition(globalToLocal(snapToPixel(cornerBeside(anchor, added.stageBounds()))));
    added.setAlpha(0);
    added.tween(FADE_SECONDS).alpha(1).delay(delay).ease(display::Ease::OutCubic);
    return added;
}

} // namespace game
