#pragma once

#include "display/scene/Container.h"

#include <string>
#include <string_view>

namespace dialogs {

/// The column of figures on a unit's card. It grows downwards, one line for each row.
class CardTable : public display::Container {
public:
    CardTable(double width, double rowHeight) : _width(width), _rowHeight(rowHeight) {}

    /// The value's field is named after the key. A value too long for the room beside its title shrinks.
    void addRow(std::string_view titleKey, const std::string& value);
    void addHeading(std::string_view key);

private:
    double _width;
    double _rowHeight;
    double _bottom = 0;
    bool _striped = true;
};

} // namespace dialogs
