#include "game/tooltips/Tooltip.h"

#include "data/Resources.h"
#include "data/Text.h"
#include "display/scene/Shape.h"
#include "game/tooltips/InteligenceTooltip.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "widgets/descriptions/LocationDescription.h"

#include <fmt/core.h>

namespace game {
namespace {

namespace GraphicTools = media::GraphicTools;
using display::Align;
using display::TextField;

constexpr display::Point PADDING{10, 6};
constexpr double CONTENT_WIDTH = 200;
constexpr double ROW_HEIGHT = 15;
constexpr double COLUMN_GAP = 8;
constexpr double SECTION_GAP = 5;
constexpr double RULE_GAP = 3;

class UnitTooltip : public Tooltip {
public:
    UnitTooltip(std::string name, const widgets::Description& unit) : Tooltip(std::move(name)) {
        addHeader(unit.unitname);
        for (const widgets::DescriptionRow& row : unit.rows)
            addTextFields(row.title, row.value);
        addRule();
        addDescription(unit.description);
        drawBG();
    }
};

} // namespace

std::unique_ptr<Tooltip> Tooltip::getToolTip(int locationCode) {
    std::string name = fmt::format("tooltip{}", locationCode);
    if (locationCode == data::NO_ITEM)
        return std::make_unique<TextTooltip>(name, data::Text::replacePlaceholders("{SELLTEXT}"), "tooltip-default");
    if (const auto unit = widgets::LocationDescription(locationCode).describe())
        return std::make_unique<UnitTooltip>(std::move(name), *unit);
    return std::make_unique<InteligenceTooltip>(std::move(name), locationCode);
}

std::unique_ptr<Tooltip> Tooltip::getMiniToolTip(int locationCode) {
    const widgets::LocationDescription unit(locationCode);
    return std::make_unique<TextTooltip>(fmt::format("minitooltip{}", locationCode),
                                         fmt::format("{} ({})", unit.unitname(), unit.upgradeLevel()),
                                         "tooltip-default");
}

Tooltip::Tooltip(std::string name) : _contentWidth(CONTENT_WIDTH), _bottom(PADDING.y) {
    setName(std::move(name));
    setTouchable(false);
}

TextField& Tooltip::addText(const std::string& text, std::string_view style) {
    auto& field = add<media::SmartTextField>(text, style);
    field.setPosition(PADDING.x, _bottom);
    return field;
}

void Tooltip::addRule() {
    advance(RULE_GAP);
    add<display::Shape>(display::Rect{PADDING.x, _bottom, _contentWidth, 1}, GraphicTools::STEEL_LINE);
    advance(RULE_GAP);
}

void Tooltip::addHeader(const std::string& text) {
    TextField& header = addText(text, "tooltip-header");
    header.setTextColor(GraphicTools::COLOR_AMBER);
    header.setWidth(_contentWidth);
    header.setShrinkToFit(true);
    advance(ROW_HEIGHT);
    addRule();
}

void Tooltip::addSection(const std::string& text) {
    advance(SECTION_GAP);
    addText(text, "tooltip-header").setWidth(_contentWidth);
    advance(ROW_HEIGHT);
    addRule();
}

void Tooltip::addTextFields(std::string_view titleKey, const std::string& value) {
    TextField& title = addText(data::Resources::getText(titleKey) + ":", "tooltip-title");
    title.setTextColor(GraphicTools::COLOR_MUTED);

    // Values keep to the right edge, so a long one has all the room that its title leaves.
    TextField& figure = addText(value, "tooltip-default");
    display::TextFormat format = figure.format();
    format.align = Align::Right;
    figure.setFormat(format);
    const double indent = std::ceil(title.textWidth()) + COLUMN_GAP;
    figure.setX(PADDING.x + indent);
    figure.wrapAt(_contentWidth - indent);
    advance(ROW_HEIGHT * std::max(1, figure.numLines()));
}

void Tooltip::addDescription(const std::string& text) {
    TextField& description = addText(text, "tooltip-default");
    description.setName("desc");
    description.wrapAt(_contentWidth);
    advance(std::ceil(description.textHeight()));
}

void Tooltip::drawBG() {
    addChildAt(GraphicTools::getRoundedBackground(_contentWidth + 2 * PADDING.x, _bottom + PADDING.y), 0);
}

TextTooltip::TextTooltip(std::string name, const std::string& text, std::string_view style) : Tooltip(std::move(name)) {
    TextField& field = addText(text, style);
    field.setName("desc");
    setContentWidth(std::ceil(field.textWidth()));
    advance(std::ceil(field.textHeight()));
    drawBG();
}

} // namespace game
