#include "screens/skills/SkillHint.h"

#include "data/Resources.h"
#include "data/Text.h"
#include "display/scene/Shape.h"
#include "media/Library.h"
#include "media/text/SmartTextField.h"
#include "screens/framework/BasicScreen.h"
#include "widgets/descriptions/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace screens {
namespace {

constexpr double WRAP_WIDTH = 200;
/// The box hugs the text with this much room on each side.
constexpr double PADDING = 4;
/// Its corners are quarters of an ellipse 4 units wide.
constexpr double CORNER_RADIUS = 2;
constexpr double ICON_GAP = 8;
constexpr double EDGE_GAP = 4;
/// The box lies over other icons, bought ones at full strength among them. At 0x50 the text had a contrast of 2.2:1
/// over such icons; from 0x7B on it keeps 3:1 over anything, white included.
constexpr display::Color FILL = display::Color::fromArgb(0x7B0E101A);

std::string valueOf(const data::SkillInfo& skill) {
    if (skill.dimension == data::SkillDimension::Factor)
        return widgets::formatNumber(std::abs(skill.value - 1) * 100, 0);
    if (skill.dimension == data::SkillDimension::Thousandths)
        return widgets::formatNumber(skill.value * 1000, 0);
    return widgets::plainNumber(skill.value);
}

} // namespace

SkillHint::SkillHint(const data::SkillInfo& skill, const display::Rect& icon) : _skill(skill) {
    using data::Text::replaceFirst;
    const std::string id = skill.name + "_" + std::to_string(skill.net);
    setName("hint" + id);
    setTouchable(false);

    auto& background = add<display::Shape>();
    background.setName("hintbox");
    const std::string value = valueOf(skill);
    auto& text = add<media::SmartTextField>(
        replaceFirst(replaceFirst(data::Resources::getText("HINT" + id), "%s", value), "%s", value), "mainmenu-hint");
    text.wrapAt(WRAP_WIDTH);
    // The field hugs the lines that it broke, like the box.
    text.setWidth(std::ceil(text.textWidth()));
    text.alignTo(0, -PADDING, display::VerticalAlign::Bottom, display::Align::Center);

    const double halfWidth = text.textWidth() / 2 + PADDING;
    const double height = text.textHeight() + 2 * PADDING;
    const auto box = display::Path::roundRect({-halfWidth, -height, 2 * halfWidth, height}, CORNER_RADIUS);
    background.fill(box, FILL).fill(box, display::Paint::pattern(media::Library::getInstance().getTexture("bg2x2")));

    // The box stands in the middle of an area as wide as the text may be, which is centred over the icon and kept
    // off the screen's left edge. Over the right-hand net the box would reach past the stage, so it also keeps off
    // the panel's right edge.
    const double areaX = std::max(icon.center().x - WRAP_WIDTH / 2, EDGE_GAP);
    const double rightmost = BasicScreen::visibleWidth() - EDGE_GAP - halfWidth;
    setPosition(std::min(areaX + WRAP_WIDTH / 2, rightmost), icon.y - ICON_GAP);
}

} // namespace screens
