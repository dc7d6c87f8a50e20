/*
 * Builds the cards that tell about an item code, each by laying out text fields from top to bottom
 * and then sliding a rounded background beneath them. Nothing keeps a running cursor: an addition
 * reads contentBox(), so its place follows from the children present at that moment. The order is
 * therefore binding: add the text, let fields grow, and call drawBG() last, since a background
 * already in place would count as content. TextTooltip stands apart and measures its single text
 * directly.
 */
#include "game/tooltips/Tooltip.h"

#include "data/Resources.h"
#include "data/Text.h"
#include "game/tooltips/InteligenceTooltip.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "widgets/descriptions/LocationDescription.h"

#include <fmt/core.h>

namespace game {
namespace {

namespace GraphicTools = media::GraphicTools;
using display::Rect;
using display::TextField;

constexpr Rect HEADER_BOX{0, 5, 120, 15};
/// Where the first row stands on a card that holds nothing yet.
constexpr double FIRST_ROW_Y = 20;
constexpr double ROW_X = 5;
constexpr double DESCRIPTION_X = 10;
constexpr double DESCRIPTION_WIDTH = 200;
constexpr double DESCRIPTION_ROOM = 5;
constexpr double SALE_X = 10;
constexpr double SALE_GAP = 5;
constexpr display::Point SALE_SIZE{60, 30};
constexpr Rect MINI_BOX{3, 3, 75, 30};
constexpr display::Point BACKGROUND_ROOM{10, 9};

/// Recon units have a card of their own, which the plain card leaves to them.
constexpr int RECON_NET = 3;
constexpr int LAST_UNIT_CODE = 299;

constexpr display::Point TEXT_CARD_PADDING{10, 6};

/// A text that is too long for its field wraps in it, and the field grows down as far as its lines need.
void growDown(TextField& field) {
    if (!field.overflows())
        return;
    field.setWordWrap(true);
    field.setHeight(std::max(field.height(), std::ceil(field.textHeight())));
}

/// A card of one fixed height keeps it: a text too long for its field wraps there while its lines fit, and the field
/// widens to the text's lines where they do not.
void widen(TextField& field) {
    if (!field.overflows())
        return;
    field.setWordWrap(true);
    if (!field.overflows())
        return;
    field.setWordWrap(false);
    field.setWidth(std::ceil(field.textWidth()));
}

} // namespace

std::unique_ptr<Tooltip> Tooltip::getToolTip(int locationCode) {
    // Integer division sorts the codes by hundreds: 310 / 100 is 3 and gets the recon card, while
    // 210 gives 2 and the plain one.
    if (locationCode / 100 == RECON_NET)
        return std::make_unique<InteligenceTooltip>(locationCode);
    return std::make_unique<Tooltip>(locationCode);
}

std::unique_ptr<Tooltip> Tooltip::getMiniToolTip(int locationCode) {
    return std::make_unique<TooltipMini>(locationCode);
}

// Writes no content, so that a derived card such as TooltipMini can fill itself without the unit
// or sale text of the public constructor.
Tooltip::Tooltip(std::string name, int locationCode) : _code(locationCode) {
    setName(std::move(name));
    setTouchable(false);
}

Tooltip::Tooltip(int locationCode) : Tooltip(fmt::format("tooltip{}", locationCode), locationCode) {
    if (locationCode == data::NO_ITEM)
        writeSale();
    else if (locationCode > 0 && locationCode <= LAST_UNIT_CODE && locationCode / 100 != RECON_NET)
        writeUnit();
}

void Tooltip::writeUnit() {
    const std::optional<widgets::Description> unit = widgets::LocationDescription(_code).describe();
    // A unit without a description leaves the card without children, and so without a background.
    if (!unit)
        return;
    TextField& header = addField(unit->unitname, "tooltip-header", HEADER_BOX);
    header.setName("header");
    for (const widgets::DescriptionRow& row : unit->rows)
        addTextFields(data::Resources::getText(row.title), row.value);
    addDescription(unit->description);
    // The header is centred only now, when the widest row is known. With default rows the box runs
    // from 0 to 220, so a header 120 wide moves to x = 50.
    header.setX((contentBox().width - header.width()) / 2);
    drawBG();
}

void Tooltip::writeSale() {
    const Rect box{SALE_X, contentBox().height + SALE_GAP, SALE_SIZE.x, SALE_SIZE.y};
    TextField& text = addField(data::Text::replacePlaceholders("{SELLTEXT}"), "tooltip-default", box);
    text.setName("text");
    widen(text);
    drawBG();
}

// Takes the first child's box as it is, so that the default Rect does not join the union. A card
// without children returns that default, which addTextFields() takes as height 0.
Rect Tooltip::contentBox() const {
    Rect box;
    bool first = true;
    for (const auto& child : children()) {
        const Rect each = child->bounds();
        box = std::exchange(first, false) ? each : box.united(each);
    }
    return box;
}

TextField& Tooltip::addField(const std::string& text, std::string_view style, const Rect& box) {
    auto& field = add<media::SmartTextField>(text, style);
    field.setWidth(box.width);
    field.setHeight(box.height);
    field.setPosition(box.topLeft());
    return field;
}

// Rows abut although their y is only a height. The header fills 5 to 20, so the height is 15; the
// row goes to y = 15 and rowTop puts its fields at 20 to 35. The height is then 30, and the next
// fields start at 35. A row whose field grows lowers the ones after it.
void Tooltip::addTextFields(const std::string& definitor, const std::string& value, double titleWidth,
                            double valueWidth, double rowHeight, double rowTop) {
    const double height = contentBox().height;
    auto& row = add<display::Container>();
    row.setName(fmt::format("row{}", _rows++));
    row.setPosition(ROW_X, height == 0 ? FIRST_ROW_Y : height);
    auto& title = row.add<media::SmartTextField>(definitor + ":", "tooltip-title");
    title.setName("title");
    title.setSize(titleWidth, rowHeight);
    title.setPosition(ROW_X, rowTop);
    auto& figure = row.add<media::SmartTextField>(value, "tooltip-default");
    figure.setName("value");
    figure.setSize(valueWidth, rowHeight);
    figure.setPosition(titleWidth + ROW_X, rowTop);
    growDown(title);
    growDown(figure);
}

TextField& Tooltip::addDescription(const std::string& text, double gap) {
    const double top = contentBox().height + gap;
    auto& field = add<media::SmartTextField>(text, "tooltip-default");
    field.setName("desc");
    field.wrapAt(DESCRIPTION_WIDTH);
    // The height holds only after wrapAt(), since the width decides how many lines there are.
    field.setHeight(field.textHeight() + DESCRIPTION_ROOM);
    field.setPosition(DESCRIPTION_X, top);
    return field;
}

// The background is measured before it is added, and goes in at index 0 so that it is drawn first.
// Fractions of the height are dropped: 120.7 gives 129.
void Tooltip::drawBG() {
    const Rect content = contentBox();
    auto background = GraphicTools::getRoundedBackground(content.width + BACKGROUND_ROOM.x,
                                                         std::trunc(content.height) + BACKGROUND_ROOM.y);
    background->setName("background");
    addChildAt(std::move(background), 0);
}

TooltipMini::TooltipMini(int locationCode) : Tooltip(fmt::format("minitooltip{}", locationCode), locationCode) {
    const widgets::LocationDescription unit(locationCode);
    TextField& field =
        addField(fmt::format("{} ({})", unit.unitname(), unit.upgradeLevel()), "tooltip-default", MINI_BOX);
    field.setName("desc");
    widen(field);
    drawBG();
}

TextTooltip::TextTooltip(std::string name, const std::string& text, std::string_view style) {
    setName(std::move(name));
    setTouchable(false);
    auto& field = add<media::SmartTextField>(text, style);
    field.setName("desc");
    field.setPosition(TEXT_CARD_PADDING);
    // Both sides get the padding: a text of 80.2 by 14 gives 81 + 20 = 101 by 14 + 12 = 26.
    addChildAt(GraphicTools::getRoundedBackground(std::ceil(field.textWidth()) + 2 * TEXT_CARD_PADDING.x,
                                                  std::ceil(field.textHeight()) + 2 * TEXT_CARD_PADDING.y),
               0);
}

} // namespace game
