#include "dialogs/cards/CardTable.h"

#include "data/Resources.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/FontsAsset.h"
#include "media/text/SmartTextField.h"

namespace dialogs {
namespace {

using data::Resources;
using media::SmartTextField;

constexpr std::string_view STYLE = "description-small";
constexpr double PADDING = 5;
constexpr double HEADING_GAP = 4;
constexpr display::Color STRIPE{display::WHITE, 0.05};

} // namespace

void CardTable::addRow(std::string_view titleKey, const std::string& value) {
    const display::Rect row{0, _bottom, _width, _rowHeight};
    if (_striped)
        add<display::Shape>(row, STRIPE);

    auto& title = add<SmartTextField>(Resources::getText(titleKey) + ":", STYLE);
    title.setTextColor(media::GraphicTools::COLOR_MUTED);
    title.alignTo(PADDING, row.center().y, display::VerticalAlign::Center);

    display::TextFormat flushRight = media::FontsAsset::getStyle(STYLE);
    flushRight.align = display::Align::Right;
    auto& figure = add<SmartTextField>(value, flushRight);
    figure.setName(std::string(titleKey));
    figure.fitLineInto(
        display::Rect::fromEdges(title.bounds().right() + PADDING, row.y, _width - PADDING, row.bottom()));

    _bottom = row.bottom();
    _striped = !_striped;
}

void CardTable::addHeading(std::string_view key) {
    if (_bottom > 0)
        _bottom += HEADING_GAP;
    auto& heading = add<SmartTextField>(Resources::getText(key), STYLE);
    heading.setTextColor(media::GraphicTools::COLOR_AMBER);
    heading.fitLineInto({PADDING, _bottom, _width - 2 * PADDING, _rowHeight});
    _bottom += _rowHeight;
    _striped = true;
}

} // namespace dialogs
