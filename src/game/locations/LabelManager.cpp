/*
 * Creates one pair of widgets per location in the constructor, then follows signals: a location's
 * own signals repaint its label or swap label and marker, a cache change of the world refreshes
 * the rank badges, and a press and click on either widget goes out as a tap. Pairs are found again
 * by location index, so they have to be created in index order. Making room for the ring menu is
 * kept apart from the swap between empty and occupied.
 */
#include "game/locations/LabelManager.h"

#include "game/HudLayout.h"
#include "game/locations/LocationLabel.h"

namespace game {
namespace {

using world::Location;

constexpr double SWAP_SECONDS = 0.3;

} // namespace

LabelManager::LabelManager(const Battle& battle) : _battle(battle) {
    for (const auto& location : battle.world.getLocations()) {
        // The widgets come first, because watchLocation looks them up by the location's index.
        addWidgets(*location);
        watchLocation(*location);
    }
    _connections += battle.world.cacheChanged.connect([this] { updateBadges(); });
    rescale();
}

const LabelManager::Widgets& LabelManager::widgetsOf(const Location& location) const {
    // Position in the vector stands for the index; at() throws if the two ever disagree.
    return _widgets.at(static_cast<std::size_t>(location.index()));
}

void LabelManager::addWidgets(Location& location) {
    const std::string number = std::to_string(location.index());
    auto& place = _battle.menuLayer.add<display::Container>();
    place.setName("location" + number);
    place.setPosition(view::View::transform3DToScreen(location.position()) + ANCHOR_OFFSET);
    auto& label = place.add<LocationLabel>("label" + number);
    auto& marker = place.add<LocationLabelEmpty>("marker" + number);
    _widgets.push_back({place, label, marker});
    // Gives the new pair its empty look. It has to follow the push_back, since unlinkLocation
    // finds the pair through widgetsOf.
    unlinkLocation(location);

    watchTaps(label, location);
    watchTaps(marker, location);
    _connections += label.rollOver.connect([&] { rollOver.emit(location, label); });
    _connections += label.rollOut.connect([this] { rollOut.emit(); });
}

void LabelManager::watchTaps(GameUIConrol& widget, Location& location) {
    _connections += widget.mouseDown.connect([this] { _battle.semaphore.towerOpening = true; });
    _connections += widget.click.connect([&] {
        // MenuLayer clears towerOpening once the press turns into a drag, except while a ring menu
        // is on the screen. That is why isDraging is asked as well.
        if (_battle.semaphore.towerOpening && !_battle.semaphore.isDraging() && !_battle.state.isBlocked())
            click.emit(location);
    });
}

void LabelManager::watchLocation(Location& location) {
    LocationLabel& label = widgetsOf(location).label;
    _connections += location.readyChanged.connect([&] { label.setReady(location.ready()); });
    _connections += location.unitHealthChanged.connect(
        [&] { label.setRelativeHealth(location.unit() ? location.unit()->relativeHealth() : 0); });
    // A change from one unit to another also goes through linkLocation, so the label grows in anew
    // with the new icon.
    _connections += location.skillChanged.connect([&] {
        if (location.skill() == data::NO_ITEM)
            unlinkLocation(location);
        else
            linkLocation(location);
    });
}

void LabelManager::linkLocation(const Location& location) {
    LocationLabel& label = widgetsOf(location).label;
    label.setType(location.skill());
    label.setReady(location.ready());
    label.setVisible(true);
    label.setScale(0);
    label.tween(SWAP_SECONDS).scale(1).alpha(1).ease(display::Ease::OutCubic);

    GameUIConrol& marker = widgetsOf(location).marker;
    // Once faded, the marker is hidden by visibility and gets its alpha back, so that showing it
    // again needs no fade.
    marker.tween(SWAP_SECONDS).alpha(0).ease(display::Ease::OutCubic).onComplete([&marker] {
        marker.setVisible(false);
        marker.setAlpha(1);
    });
}

void LabelManager::unlinkLocation(const Location& location) {
    const Widgets& widgets = widgetsOf(location);
    // A swap may still be running. If its tween survived, its completion would later hide the
    // marker of a location that is now empty.
    widgets.label.removeTweens();
    widgets.label.setVisible(false);
    widgets.label.setAlpha(0);
    widgets.marker.removeTweens();
    widgets.marker.setVisible(true);
    widgets.marker.setAlpha(1);
}

void LabelManager::updateBadges() {
    for (const auto& location : _battle.world.getLocations())
        if (location->skill() != data::NO_ITEM)
            widgetsOf(*location).label.showAvaiableUpgrades(static_cast<int>(location->getMaxUpgradeRank()));
}

display::Point LabelManager::anchorOf(const Location& location) const {
    return widgetsOf(location).place.position();
}

// The marker keeps its visibility, so that an occupied location's stays hidden and an empty one's comes back.
void LabelManager::hideLabel(const Location& location) {
    const Widgets& widgets = widgetsOf(location);
    widgets.label.setVisible(false);
    widgets.marker.setAlpha(0);
}

// On an empty location the label turns visible too, but stays unseen because unlinkLocation left
// its alpha at 0.
void LabelManager::showLabel(const Location& location) {
    const Widgets& widgets = widgetsOf(location);
    widgets.label.setVisible(true);
    widgets.marker.setAlpha(1);
}

void LabelManager::rescale() {
    // The container is scaled and not the label, whose own scale belongs to the tween in
    // linkLocation.
    for (const Widgets& widgets : _widgets)
        widgets.place.setScale(steadyScale(_battle.menuLayer));
}

} // namespace game
