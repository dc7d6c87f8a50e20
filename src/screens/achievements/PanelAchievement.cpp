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

/// The sheet holds the icons at three times the size that they are shown at.
constexpr double ICON_SCALE = 1.0 / 3;
constexpr double ICON_INSET = 9;
constexpr double TEXT_GAP = 7;
constexpr double TITLE_HEIGHT = 18;
constexpr double TEXT_MARGIN = 4;
/// Dim, but still legible: at 0.3 the texts of an unearned card had a contrast of 2.0:1 against the card, and 0.45 is
/// the least that gives them 3:1.
constexpr double UNEARNED_ALPHA = 0.45;

} // namespace

PanelAchievement::PanelAchievement(int code) {
    setName("pa" + std::to_string(code));
    setAlpha(Achievements::getInstance().isComplete(code) ? 1 : UNEARNED_ALPHA);
    addChild(media::GraphicTools::getRectangle(WIDTH, HEIGHT, media::GraphicTools::DARK_GLASS)).setName("back");

    auto& icon = add<display::Image>(media::achievementTexture(code));
    icon.setName("icon");
    icon.setScale(ICON_SCALE);
    icon.setPosition(ICON_INSET, ICON_INSET);

    const double textX = icon.bounds().right() + TEXT_GAP;
    const Rect title = Rect::fromEdges(textX, TEXT_MARGIN, WIDTH - TEXT_MARGIN, TEXT_MARGIN + TITLE_HEIGHT);
    add<SmartTextField>(Achievements::title(code), "title").fitLineInto(title);
    display::TextFormat format = media::FontsAsset::getStyle("subtitles");
    format.align = display::Align::Left;
    add<SmartTextField>(Achievements::describe(code).value_or(""), format)
        .fitInto(Rect::fromEdges(textX, title.bottom(), title.right(), HEIGHT - TEXT_MARGIN),
                 display::VerticalAlign::Center);
}

} // namespace screens
