/*
 * Builds two pieces that unit cards are made of: a row with a title and a value, and a thin
 * outline. Callers stack rows by the bounds of the row they get back, so both texts are wrapped
 * and placed before it is returned.
 */
#include "dialogs/cards/CardTable.h"

#include "data/Resources.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"

namespace dialogs {
namespace {

constexpr std::string_view STYLE = "description-small";

} // namespace

display::Container& addCardRow(display::Container& card, const CardRowLook& look, double y, std::string_view titleKey,
                               const std::string& value) {
    auto& row = card.add<display::Container>();
    const std::string key(titleKey);
    row.setName(key + "row");
    row.setPosition(look.x, y);

    auto& title = row.add<media::SmartTextField>(data::Resources::getText(titleKey) + ":", STYLE);
    title.setName(key + "title");
    title.wrapAt(look.titleWidth);
    title.setPosition(look.titlePlace);

    auto& figure = row.add<media::SmartTextField>(value, STYLE);
    figure.setName(key);
    figure.wrapAt(look.valueWidth);
    figure.setPosition(look.valuePlace);

    // A row is drawn once.
    row.setCacheAsBitmap(true);
    return row;
}

void addOutline(display::Container& card, const display::Rect& box, std::string name) {
    auto& outline = card.add<display::Shape>();
    // The stroke is centred on its path. A box from 0 to 400 gets a path from 0.5 to 399.5, so the
    // line covers exactly 0 to 400.
    outline.strokeRect(box.inflated(-0.5, -0.5), 1, media::GraphicTools::STEEL_LINE);
    outline.setName(std::move(name));
}

} // namespace dialogs
