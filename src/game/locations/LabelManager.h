#pragma once

#include "game/Battle.h"

#include <vector>

namespace game {

class GameUIConrol;
class LocationLabel;

/// Gives every deploy location a label and an empty marker, keeps them in step with it, and reports taps on them.
///
/// The pair of location i stands in a container "location<i>", as "label<i>" and "marker<i>".
class LabelManager {
public:
    /// From a location to the middle of its label, in map pixels.
    static constexpr display::Point ANCHOR_OFFSET{0, -10};

    explicit LabelManager(const Battle& battle);

    base::Signal<world::Location&> click;
    /// The mouse came onto the label of a deployed unit, or left it.
    base::Signal<const world::Location&, const display::DisplayObject&> rollOver;
    base::Signal<> rollOut;

    [[nodiscard]] display::Point anchorOf(const world::Location& location) const;
    /// The pair makes way for the location's ring menu, and comes back.
    void hideLabel(const world::Location& location);
    void showLabel(const world::Location& location);
    /// Keeps the labels at one size on the screen after a zoom.
    void rescale();

private:
    struct Widgets {
        display::Container& place;
        LocationLabel& label;
        GameUIConrol& marker;
    };

    [[nodiscard]] const Widgets& widgetsOf(const world::Location& location) const;
    void addWidgets(world::Location& location);
    void watchTaps(GameUIConrol& widget, world::Location& location);
    void watchLocation(world::Location& location);
    void linkLocation(const world::Location& location);
    void unlinkLocation(const world::Location& location);
    void updateBadges();

    Battle _battle;
    std::vector<Widgets> _widgets;
    base::Connections _connections;
};

} // namespace game
