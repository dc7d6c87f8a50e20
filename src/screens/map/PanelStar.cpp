/*
 * Draws a count of stars beside a fixed maximum, with an optional badge behind them. `_count` is
 * kept so that `Update` can replace its text, while the maximum is worked out once in the
 * constructor.
 */
#include "screens/map/PanelStar.h"

#include "data/AppConfig.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "progress/MapRecord.h"

namespace screens {
namespace {

constexpr double BOTTOM_WIDTH = 80;
constexpr display::Point STAR{10, 4};
constexpr display::Rect COUNT{10, 10, 32, 30};
constexpr display::Rect MAXIMUM{45, 12, 32, 20};

} // namespace

PanelStar::PanelStar(int stars, bool withBG) {
    setName("stars");
    setTouchable(false);
    if (withBG) {
        // The line runs half a unit inside the edge, so that the badge measures its size with it.
        constexpr double IN = 0.5;
        // The top edge is 101 wide and the bottom 80, so the right side slants and the left one is
        // upright.
        const auto badge =
            display::Path::polygon({{IN, IN}, {WIDTH - IN, IN}, {BOTTOM_WIDTH - IN, HEIGHT - IN}, {IN, HEIGHT - IN}});
        add<display::Shape>()
            .fill(badge, media::GraphicTools::SLATE_GLASS)
            .stroke(badge, 1, media::GraphicTools::STEEL_LINE);
    }
    auto& star = addChild(media::picture("big_star.png"));
    star.setName("star");
    star.setPosition(STAR);
    _count = &add<media::SmartTextField>(std::to_string(stars), "panel-star").fitInto(COUNT);
    _count->setName("count");
    // With three stars to a level, 20 levels would give "/ 60".
    const int maximum = data::AppConfig::getInstance().levelcount * progress::MAX_STARS;
    add<media::SmartTextField>("/ " + std::to_string(maximum), "panel-star-max").fitInto(MAXIMUM).setName("maximum");
}

} // namespace screens
