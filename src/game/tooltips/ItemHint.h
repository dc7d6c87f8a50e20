#pragma once

#include "display/scene/Container.h"

namespace game {

/// The tooltips of an item code, shown beside the widget that stands for it.
///
/// A finger has asked on purpose and gets the full card at once. A mouse may only be passing: it gets the unit's name
/// first, and the full card when it stays.
class ItemHint : public display::Container {
public:
    /// Adds the hint to a layer of the map, at one size on the screen and wholly on it. It leaves the part `keepClear`
    /// of the stage uncovered. In a test level it adds nothing.
    [[nodiscard]] static display::Ref<ItemHint> show(display::Container& layer, int locationCode,
                                                     const display::DisplayObject& beside,
                                                     const display::Rect& keepClear);

    ItemHint(display::Point anchor, const display::Rect& keepClear) : _anchor(anchor), _keepClear(keepClear) {}

private:
    display::DisplayObject& addCard(std::unique_ptr<display::DisplayObject> card, double delay);
    [[nodiscard]] double scaleToFit(const display::Rect& card) const;
    [[nodiscard]] display::Point cornerFor(display::Rect card) const;

    /// Both on the stage.
    display::Point _anchor;
    display::Rect _keepClear;
};

} // namespace game
