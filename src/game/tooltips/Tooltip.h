#pragma once

#include "display/scene/Container.h"

#include <string_view>

namespace display {
class TextField;
}

namespace game {

/// A card about an item code of the ring menu, named "tooltip<code>", its background's corner at the origin.
///
/// It grows downwards: each new element stands at the height of all that was added before, where height is that of
/// the smallest box around the elements, measured from the topmost one, and text fields count with their whole box.
/// Built for one showing, it lets the pointer through.
class Tooltip : public display::Container {
public:
    /// The full card of an item code: a unit's figures, a recon unit's marks, or for 0 the terms of a sale.
    [[nodiscard]] static std::unique_ptr<Tooltip> getToolTip(int locationCode);
    /// The unit's name and the numeral of its step, which a hover shows before the full card.
    [[nodiscard]] static std::unique_ptr<Tooltip> getMiniToolTip(int locationCode);

    /// The card of a unit for codes 1 to 299, the sale for 0, and nothing at all for any other code.
    explicit Tooltip(int locationCode);

protected:
    Tooltip(std::string name, int locationCode);

    /// The box around all that was added, in the card's space.
    [[nodiscard]] display::Rect contentBox() const;

    /// A row "row<n>" below the content: the title with ":" and the value, each in a field of its own width, named
    /// "title" and "value".
    void addTextFields(const std::string& definitor, const std::string& value, double titleWidth = 100,
                       double valueWidth = 110, double rowHeight = 15, double rowTop = 5);
    /// A text 200 wide, `gap` below the content, as high as its lines and 5 more.
    display::TextField& addDescription(const std::string& text, double gap = 10);
    /// A field of a fixed box.
    display::TextField& addField(const std::string& text, std::string_view style, const display::Rect& box);
    /// Puts the background behind all that was written: 10 wider and 9 higher than the content.
    void drawBG();

    int _code;

private:
    /// Named "row<n>", from 0.
    int _rows = 0;

    void writeUnit();
    void writeSale();
};

/// The short label of a unit, named "minitooltip<code>": its name and the numeral of its step.
class TooltipMini : public Tooltip {
public:
    explicit TooltipMini(int locationCode);
};

/// A card that is just as large as its one text, with a margin around it.
class TextTooltip : public display::Container {
public:
    TextTooltip(std::string name, const std::string& text, std::string_view style);
};

} // namespace game
