#pragma once

#include "display/scene/Container.h"

#include <string>
#include <string_view>

namespace dialogs {

/// Where a row of a unit's card puts its title and its value; both wrap at their widths.
struct CardRowLook {
    double x = 0;
    display::Point titlePlace;
    double titleWidth = 0;
    display::Point valuePlace;
    double valueWidth = 0;
};

/// Adds a row at (look.x, y) to the card: the text of the title key followed by ":", and the value, in the card's small
/// print. The row is named after the key and "row", its title after the key and "title", and its value after the key.
/// The row's height is that of its taller text.
display::Container& addCardRow(display::Container& card, const CardRowLook& look, double y, std::string_view titleKey,
                               const std::string& value);

/// A one-unit outline whose pixels lie within the box, over nothing.
void addOutline(display::Container& card, const display::Rect& box, std::string name);

} // namespace dialogs
