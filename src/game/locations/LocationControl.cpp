/*
 * Keeps at most one ring menu open and connects it to the range markers and the orders. A tap on a
 * label opens the menu, a confirmed item becomes an order, and only an allowed order closes the
 * menu again. The menu, its location and its connections are set together in openMenu and dropped
 * together in closeMenu.
 */
#include "game/locations/LocationControl.h"

#include "game/locations/MenuLocationDefault.h"
#include "game/tooltips/ItemHint.h"

namespace game {

using view::View;
using world::Location;

LocationControl::LocationControl(const Battle& battle) : _battle(battle), _labels(battle) {
    _connections += _labels.click.connect([this](Location& location) { openMenu(location); });
    _connections += _labels.rollOut.connect([this] { hideLabelHint(); });
    _connections += _labels.rollOver.connect([this](const Location& location, const display::DisplayObject& label) {
        hideLabelHint();
        used.emit();
        _labelHint = ItemHint::show(_battle.menuLayer, location.skill(), label);
    });
}

void LocationControl::openMenu(Location& location) {
    opening.emit();
    used.emit();
    // The previous menu must go before the label is hidden: closeMenu shows the label of its own
    // location again, which may be the very one tapped now.
    closeMenu();
    _labels.hideLabel(location);
    if (location.skill() != data::NO_ITEM)
        View::playBroadcast("select");

    auto& menu =
        _battle.menuLayer.add<MenuLocationDefault>(location, _battle.orders, _battle.state, _labels.anchorOf(location));
    _menu = menu;
    _location = &location;
    _battle.semaphore.towerOpened = menu;

    view::GroundMarkers& markers = _battle.view.markers();
    markers.showLocationRangeCurrent(location, location.getRangeBySkill(location.skill()));
    _menuConnections +=
        menu.previewed.connect([&](int item) { markers.showLocationRange(location, location.getRangeBySkill(item)); });
    _menuConnections += menu.previewEnded.connect([&] { markers.hideRange(); });
    _menuConnections += menu.tapped.connect([this] { used.emit(); });
    _menuConnections += menu.confirmed.connect([this](int item) { confirm(item); });
    _menuConnections += menu.closeClicked.connect([this] { closeMenu(); });
    _menuConnections += _battle.world.cacheChanged.connect([&menu] { menu.checkAvalaible(); });
}

void LocationControl::confirm(int item) {
    Location& location = *_location;
    // Read before the order is given, because the order may change the skill.
    const bool wasEmpty = location.skill() == data::NO_ITEM;
    if (_battle.orders.order(location, item) != levels::Verdict::Allowed)
        return;
    // A sale and a first deployment have their sounds here; replacing one unit by another plays
    // neither.
    if (item == data::NO_ITEM)
        View::playBroadcast("retreat", location.position());
    else if (wasEmpty)
        View::playBroadcast("deploy", location.position());
    closeMenu();
}

void LocationControl::closeMenu(bool forced) {
    hideLabelHint();
    if (!_menu)
        return;
    // fadeOut emits previewEnded, which hides the previewed range through _menuConnections.
    // Clearing the connections first would leave that range on the map.
    _menu->fadeOut(forced);
    // From here isMenuOpen is false, although an unforced menu is still shrinking on the screen.
    _menu.reset();
    _menuConnections.clear();
    _labels.showLabel(*std::exchange(_location, nullptr));
    _battle.view.markers().hideCurrentRange();
}

void LocationControl::followMap() {
    hideLabelHint();
    _labels.rescale();
}

void LocationControl::hideLabelHint() {
    if (_labelHint)
        _labelHint->removeFromParent();
}

} // namespace game
