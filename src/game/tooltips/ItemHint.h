#pragma once

#include "display/scene/Container.h"

namespace game {

/// The tooltips of an item code, shown beside the widget that stands for it.
///
/// A finger has asked on purpose and gets the full card at once. A mouse may only be passing: it gets the unit's name
/// first, and the full card when it stays.
class ItemHint : public display::Container {
public:
    /// Adds the hint to a layer of the map, at one size on the screen: above and to the right of the widget's centre,
    /// below it when there is no room above, to its left when there is none on the right. In a test level it adds
    /// nothing.
    [[nodiscard]] static display::Ref<ItemHint> show(display::Container& layer, int locationCode,
                                                     const display::DisplayObject& beside);

    explicit ItemHint(display::Point anchor) : _anchor(anchor) {}

private:
    display::DisplayObject& addCard(std::unique_ptr<display::DisplayObject> card, double delay);
    [[nodiscard]] display::Point cornerFor(display::Rect card) const;

    /// On the stage.
    display::Point _anchor;
};

} // namespace game
