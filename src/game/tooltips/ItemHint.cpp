/*
 * Shows a hint of one or two cards beside a widget. show() picks the cards and their delays,
 * addCard() fades each in, and cornerFor() chooses the side of the widget. Positions are worked
 * out on the stage and turned back into the hint's own units, so the hint must be scaled before
 * its first card.
 */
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
/// From the widget's centre to the card's nearest corner, in the card's units.
constexpr double OFFSET = 25;
/// To the edges of the screen, in stage points.
constexpr double MARGIN = 10;

} // namespace

display::Ref<ItemHint> ItemHint::show(display::Container& layer, int locationCode,
                                      const display::DisplayObject& beside) {
    if (progress::GameState::getInstance().isDebugrun())
        return {};
    auto& hint = layer.add<ItemHint>(beside.localToGlobal({}));
    hint.setScale(steadyScale(layer));

    if (data::AppConfig::getInstance().mobile) {
        hint.addCard(Tooltip::getToolTip(locationCode), 0);
    } else if (locationCode == data::NO_ITEM) {
        hint.addCard(Tooltip::getToolTip(locationCode), SHORT_DELAY_SECONDS);
    } else {
        // The short card fades in from 0.3 s and goes at 2 s, just as the full card starts its own
        // fade.
        auto& mini = hint.addCard(Tooltip::getMiniToolTip(locationCode), SHORT_DELAY_SECONDS);
        mini.after(FULL_CARD_DELAY_SECONDS, [&mini] { mini.removeFromParent(); });
        hint.addCard(Tooltip::getToolTip(locationCode), FULL_CARD_DELAY_SECONDS);
    }
    return hint;
}

display::DisplayObject& ItemHint::addCard(std::unique_ptr<display::DisplayObject> card, double delay) {
    // The card joins the hint first, so that its stage bounds include the hint's scale.
    display::DisplayObject& added = addChild(std::move(card));
    added.setPosition(globalToLocal(snapToPixel(cornerFor(added.stageBounds()))));
    added.setAlpha(0);
    added.tween(FADE_SECONDS).alpha(1).delay(delay).ease(display::Ease::OutCubic);
    return added;
}

// Of the card's rectangle only the size counts; x and y are overwritten. In the last clamp the top
// margin wins, so a card taller than the screen keeps its top in view.
Point ItemHint::cornerFor(Rect card) const {
    // One local unit measured on the stage gives the scale: at 1.5 the offset is 37.5.
    const double offset = OFFSET * (localToGlobal({1, 0}).x - localToGlobal({}).x);
    const Rect screen = screenRect();
    card.x = _anchor.x + offset;
    card.y = _anchor.y - offset - card.height;
    // With the anchor at y 100, an offset of 25 and a height of 120, the top would be -45, so the
    // card goes below, at 125.
    if (card.y < MARGIN)
        card.y = _anchor.y + offset;
    if (card.right() + MARGIN > screen.right())
        card.x = _anchor.x - offset - card.width;
    // A card below its widget may still reach past the bottom of the screen.
    card.y = std::max(MARGIN, std::min(card.y, screen.bottom() - MARGIN - card.height));
    return card.topLeft();
}

} // namespace game
