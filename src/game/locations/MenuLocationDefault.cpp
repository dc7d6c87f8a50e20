/*
 * Lays out the offers for one location around a close button and turns clicks and hovers into
 * signals; the order itself is left to the listener. The constructor builds everything at its
 * final place. Being added to a parent then sets the scale, finds a position inside the screen and
 * plays the opening, so that part relies on the finished layout. Hovering and the first tap both
 * end in preselect, and fadeOut ends the menu's life.
 */
#include "game/locations/MenuLocationDefault.h"

#include "game/HudLayout.h"
#include "game/locations/MenuLocationItems.h"
#include "game/tooltips/ItemHint.h"
#include "media/audio/SoundManager.h"

namespace game {
namespace {

using display::Ease;
using display::Point;
using levels::Offer;
using levels::Verdict;

constexpr double RADIUS = 50;
/// Degrees counter-clockwise from the right; the cells run clockwise from the bottom.
constexpr std::array CELL_ANGLES{-90.0, -150.0, 150.0, 90.0, 30.0, -30.0};
// Indexes into CELL_ANGLES, so both must keep the same order.
enum Cell : std::size_t { Bottom, LowerLeft, UpperLeft, Top, UpperRight, LowerRight };
constexpr double SCREEN_MARGIN = 10;

constexpr double OPEN_SECONDS = 0.2;
constexpr double CELL_DELAY_SECONDS = 0.1;
constexpr double CLOSE_SECONDS = 0.3;
constexpr double CLOSE_DELAY_SECONDS = 0.1;

/// The sale lies at the bottom, and the other offers evenly about the top.
std::array<std::optional<Offer>, CELL_ANGLES.size()> arrange(std::vector<Offer> offers) {
    std::array<std::optional<Offer>, CELL_ANGLES.size()> cells;
    if (const auto sale = std::ranges::find(offers, data::NO_ITEM, &Offer::item); sale != offers.end()) {
        cells[Bottom] = *sale;
        offers.erase(sale);
    }
    // Beside the sale there is room for three offers. One goes to the top, two go to the upper
    // sides, and of three the middle one takes the top. The two lower side cells stay empty.
    if (offers.size() % 2 == 1)
        cells[Top] = offers[offers.size() / 2];
    if (offers.size() > 1) {
        cells[UpperLeft] = offers.front();
        cells[UpperRight] = offers.back();
    }
    return cells;
}

} // namespace

MenuLocationDefault::MenuLocationDefault(const world::Location& location, const levels::Orders& orders,
                                         const BattleState& state, Point anchor)
    : _location(location), _orders(orders), _state(state), _anchor(anchor) {
    setName("locationMenu");
    setPosition(anchor);
    addCells();
    // Needs the items that addCells has collected.
    checkAvalaible();

    // Added after the cells, so it lies over them while they slide out from the centre.
    auto& close = add<MenuLocationItemClose>();
    listen(close.click, [this] {
        if (_state.isBlocked())
            return;
        tapped.emit();
        closeClicked.emit();
    });
    _btnClose = &close;
}

void MenuLocationDefault::addCells() {
    const auto offers = arrange(_orders.offers(_location));
    for (std::size_t i = 0; i < offers.size(); ++i) {
        auto& cell = add<display::Container>();
        cell.setName("position" + std::to_string(i + 1));
        const double angle = base::toRadians(CELL_ANGLES[i]);
        // Screen y grows downwards, hence the minus. At -150 degrees the cell lands at about
        // (-43.3, 25), the lower left.
        cell.setPosition(RADIUS * std::cos(angle), -RADIUS * std::sin(angle));
        if (offers[i])
            addItem(cell, *offers[i]);
        else
            addEmpty(cell);
        _cells.push_back(&cell);
    }
}

void MenuLocationDefault::addEmpty(display::Container& cell) {
    display::Image& empty = addCentered(cell, "menu-item-empty", SCALE_THIRD);
    empty.setName("empty");
    empty.setTouchable(false);
}

void MenuLocationDefault::addItem(display::Container& cell, const Offer& offer) {
    using TagPosition = MenuLocationItemUpgrade::TagPosition;
    auto& item = cell.add<MenuLocationItemUpgrade>(offer.item, offer.verdict == Verdict::Locked);
    // A locked item gets no price and no listeners, and stays out of _items, so checkAvalaible
    // never changes its look.
    if (offer.verdict == Verdict::Locked)
        return;
    // The sale's cell is at y 50. A tag above it, at -39, would end up at 11, on the close button,
    // so it hangs below instead.
    item.drawTitle(std::abs(offer.price), offer.item == data::NO_ITEM ? TagPosition::Below : TagPosition::Above);
    listen(item.click, [this, &item] { tap(item); });
    listen(item.rollOver, [this, &item] { preselect(item); });
    listen(item.rollOut, [this] { endPreview(); });
    _items.push_back(&item);
}

// Only passes the verdict on to the items. A tap on a dimmed item is still reported, and the order
// is checked again when it is given.
void MenuLocationDefault::checkAvalaible() {
    for (MenuLocationItemUpgrade* item : _items)
        item->setActive(_orders.check(_location, item->skill()) == Verdict::Allowed);
}

void MenuLocationDefault::onAddedToStage() {
    // Comes before fadeIn, which measures the menu's bounds at this scale.
    setScale(steadyScale(*parent()));
    fadeIn();
}

void MenuLocationDefault::fadeIn() {
    // Kept 10 inside the screen's edges. A menu by a corner would also hide a price and half an item under the
    // panel there, which takes the taps: it keeps as clear of the panel.
    const Point shift = shiftIntoView(stageBounds(), SCREEN_MARGIN);
    // The shift is in screen coordinates while position is in the parent's, so the origin is moved
    // and snapped on the screen and then converted back. The bounds are taken while the cells are
    // still spread out.
    const Point settled = parent()->globalToLocal(snapToPixel(localToGlobal({}) + shift));
    tween(OPEN_SECONDS).position(settled.x, settled.y).ease(Ease::OutCubic);

    _btnClose->setScale(0);
    _btnClose->tween(OPEN_SECONDS).scale(1).rotation(base::TWO_PI).ease(Ease::InOutBack);

    for (display::Container* cell : _cells) {
        // A cell starts under the pointer, where the second half of a double click would buy it.
        cell->setTouchable(false);
        // The target is read from the cell's final place, so the tween has to be set up before the
        // cell is moved to the centre below.
        cell->tween(OPEN_SECONDS)
            .position(cell->x(), cell->y())
            .alpha(1)
            .delay(CELL_DELAY_SECONDS)
            .ease(Ease::InOutBack)
            .onComplete([cell] { cell->setTouchable(true); });
        cell->setPosition({});
        cell->setAlpha(0);
    }
    for (MenuLocationItemUpgrade* item : _items)
        item->animateTitle();
    media::playInterfaceSound("scroll");
}

void MenuLocationDefault::fadeOut(bool forced) {
    endPreview();
    // Keeps a menu that is still shrinking from confirming anything.
    setTouchable(false);
    if (forced) {
        removeFromParent();
        return;
    }
    tween(CLOSE_SECONDS)
        .scale(0)
        .alpha(0)
        .position(_anchor.x, _anchor.y)
        .delay(CLOSE_DELAY_SECONDS)
        .ease(Ease::InOutBack)
        .onComplete([this] { removeFromParent(); });
}

void MenuLocationDefault::tap(MenuLocationItemUpgrade& item) {
    if (_state.isBlocked())
        return;
    tapped.emit();
    // By touch the first tap previews and the second confirms. With a mouse the hover has already
    // preselected the item, so a single click confirms it.
    if (&item == _preselected)
        confirmed.emit(item.skill());
    else
        preselect(item);
}

void MenuLocationDefault::preselect(MenuLocationItemUpgrade& item) {
    // Takes away the previous item's card and range before the new ones appear.
    endPreview();
    _preselected = &item;
    _hint = ItemHint::show(*parent(), item.skill(), item);
    previewed.emit(item.skill());
}

// Ends what is shown, not the choice: _preselected stays. previewEnded goes out even if nothing
// was previewed, so listeners must accept repeats.
void MenuLocationDefault::endPreview() {
    if (_hint)
        _hint->removeFromParent();
    previewEnded.emit();
}

} // namespace game
