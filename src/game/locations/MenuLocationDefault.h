#pragma once

#include "display/scene/Container.h"
#include "game/BattleState.h"
#include "levels/Orders.h"

namespace game {

class ItemHint;
class MenuLocationItemUpgrade;

/// The ring menu of a deploy location: six cells, "position1" to "position6", around a close button.
///
/// The first tap on an item, or a hover, previews it; a click on the previewed item confirms it. The menu only asks
/// what is on offer and reports choices. It is built for one showing, and opens when it is added to the map's layer.
class MenuLocationDefault : public display::Container {
public:
    MenuLocationDefault(const world::Location& location, const levels::Orders& orders, const BattleState& state,
                        display::Point anchor);

    /// Any item, or the close button, was clicked.
    base::Signal<> tapped;
    /// Each with the item's code.
    base::Signal<int> previewed, confirmed;
    base::Signal<> previewEnded;
    base::Signal<> closeClicked;

    /// Dims and lights the items by what the player can pay for now.
    void checkAvalaible();
    /// Takes no more input and removes itself: at once if `forced`, else after shrinking into its anchor.
    void fadeOut(bool forced);

protected:
    void onAddedToStage() override;

private:
    void addCells();
    void addItem(display::Container& cell, const levels::Offer& offer);
    static void addEmpty(display::Container& cell);
    void fadeIn();
    void tap(MenuLocationItemUpgrade& item);
    void preselect(MenuLocationItemUpgrade& item);
    void endPreview();

    const world::Location& _location;
    const levels::Orders& _orders;
    const BattleState& _state;
    display::Point _anchor;
    std::vector<display::Container*> _cells;
    std::vector<MenuLocationItemUpgrade*> _items;
    display::DisplayObject* _btnClose = nullptr;
    MenuLocationItemUpgrade* _preselected = nullptr;
    display::Ref<ItemHint> _hint;
};

} // namespace game
