#include "screens/skills/SkillHint.h"

#include "data/Resources.h"
#include "data/Text.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/FontsAsset.h"
#include "media/text/SmartTextField.h"
#include "screens/framework/BasicScreen.h"
#include "widgets/descriptions/NumberFormat.h"

#include <algorithm>

namespace screens {
namespace {

constexpr double WRAP_WIDTH = 200;
constexpr double TEXT_SIZE = 12;
constexpr double PADDING = 6;
constexpr double CORNER_RADIUS = 2;
constexpr double ICON_GAP = 8;
constexpr double EDGE_GAP = 4;
/// Nearly opaque, as it lies over other icons.
constexpr display::Color FILL{0x0E101A, 0.94};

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
    display::TextFormat format = media::FontsAsset::getStyle("mainmenu-hint");
    format.size = TEXT_SIZE;
    const std::string value = valueOf(skill);
    auto& text = add<media::SmartTextField>(
        replaceFirst(replaceFirst(data::Resources::getText("HINT" + id), "%s", value), "%s", value), format);
    text.wrapAt(WRAP_WIDTH);
    text.alignTo(0, -PADDING, display::VerticalAlign::Bottom, display::Align::Center);

    const double halfWidth = text.textWidth() / 2 + PADDING;
    const double height = text.textHeight() + 2 * PADDING;
    const auto box = display::Path::roundRect({-halfWidth, -height, 2 * halfWidth, height}, CORNER_RADIUS);
    background.fill(box, FILL)
        .fill(box, display::Paint::pattern(media::Library::getInstance().getTexture("bg2x2")))
        .stroke(box, 1, {media::GraphicTools::COLOR_AMBER, 0.6});

    const double margin = halfWidth + EDGE_GAP;
    setPosition(std::clamp(icon.center().x, margin, BasicScreen::visibleWidth() - margin), icon.y - ICON_GAP);
}

} // namespace screens
