#pragma once

#include "display/scene/Container.h"

#include <string_view>

namespace display {
class TextField;
}

namespace game {

/// A card about an item of the ring menu, with its top left corner at the origin. It is written from top to bottom,
/// built for one showing, and lets the pointer through.
class Tooltip : public display::Container {
public:
    /// The full card of an item code: a unit's figures, a recon unit's marks, or for 0 the terms of a sale.
    [[nodiscard]] static std::unique_ptr<Tooltip> getToolTip(int locationCode);
    /// The unit's name and the numeral of its step, which a hover shows before the full card.
    [[nodiscard]] static std::unique_ptr<Tooltip> getMiniToolTip(int locationCode);

protected:
    explicit Tooltip(std::string name);

    /// The unit's name.
    void addHeader(const std::string& text);
    /// The title of a group of rows.
    void addSection(const std::string& text);
    /// A title, by its text key, and a value.
    void addTextFields(std::string_view titleKey, const std::string& value);
    void addDescription(const std::string& text);
    void addRule();
    /// Puts the background behind all that was written.
    void drawBG();

    display::TextField& addText(const std::string& text, std::string_view style);
    /// Moves the writing position down.
    void advance(double height) { _bottom += height; }
    void setContentWidth(double width) { _contentWidth = width; }

private:
    double _contentWidth;
    double _bottom;
};

/// A tooltip that is just as large as its one text.
class TextTooltip : public Tooltip {
public:
    TextTooltip(std::string name, const std::string& text, std::string_view style);
};

} // namespace game
