#pragma once

#include "game/Battle.h"
#include "game/locations/LabelManager.h"

namespace game {

class ItemHint;
class MenuLocationDefault;

/// Lets the player work the deploy locations: it opens the ring menu of a tapped label, shows the ranges that go with
/// it, and gives the order that is confirmed there.
class LocationControl {
public:
    explicit LocationControl(const Battle& battle);

    /// A label was tapped, just before its menu opens.
    base::Signal<> opening;
    /// The player's attention is on a label or a menu, so other hints should go.
    base::Signal<> used;

    [[nodiscard]] bool isMenuOpen() const { return static_cast<bool>(_menu); }
    /// Puts away the open menu and the card of a hovered label, if any. `forced` skips the animation.
    void closeMenu(bool forced = false);
    /// The map has been scrolled or zoomed.
    void followMap();

private:
    void openMenu(world::Location& location);
    void confirm(int item);
    void hideLabelHint();

    Battle _battle;
    LabelManager _labels;
    display::Ref<MenuLocationDefault> _menu;
    /// The location of the open menu.
    world::Location* _location = nullptr;
    display::Ref<ItemHint> _labelHint;
    base::Connections _menuConnections;
    base::Connections _connections;
};

} // namespace game
