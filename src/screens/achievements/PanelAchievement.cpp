#include "screens/achievements/PanelAchievement.h"

#include "media/pictures/GraphicTools.h"
#include "media/pictures/TexturesAsset.h"
#include "media/text/FontsAsset.h"
#include "media/text/SmartTextField.h"
#include "progress/Achievements.h"

namespace screens {
namespace {

using display::Rect;
using media::SmartTextField;
using progress::Achievements;

constexpr Rect ICON{6, 6, 40, 40};
constexpr Rect TITLE = Rect::fromEdges(ICON.right() + 7, 3, PanelAchievement::WIDTH - 5, 21);
constexpr Rect DESCRIPTION = Rect::fromEdges(TITLE.x, TITLE.bottom(), TITLE.right(), PanelAchievement::HEIGHT - 4);
constexpr double UNEARNED_ALPHA = 0.5;
constexpr display::Color EARNED_FILL{media::GraphicTools::COLOR_AMBER, 0.12};
constexpr display::Color EARNED_BORDER{media::GraphicTools::COLOR_AMBER, 0.7};

} // namespace

PanelAchievement::PanelAchievement(int code) {
    setName("pa" + std::to_string(code));
    const bool earned = Achievements::getInstance().isComplete(code);
    setAlpha(earned ? 1 : UNEARNED_ALPHA);
    addChild(earned ? media::GraphicTools::getRectanglewBorder(WIDTH - 2, HEIGHT - 2, 1, EARNED_FILL, EARNED_BORDER)
                    : media::GraphicTools::getPanel({0, 0, WIDTH, HEIGHT}));

    auto& icon = add<display::Image>(media::achievementTexture(code));
    icon.setPosition(ICON.topLeft());
    icon.setSize(ICON.width, ICON.height);

    add<SmartTextField>(Achievements::title(code), "title").fitLineInto(TITLE);
    display::TextFormat format = media::FontsAsset::getStyle("subtitles");
    format.align = display::Align::Left;
    add<SmartTextField>(Achievements::describe(code).value_or(""), format)
        .fitInto(DESCRIPTION, display::VerticalAlign::Center);
}

} // namespace screens
