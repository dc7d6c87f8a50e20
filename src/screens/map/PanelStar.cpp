#include "screens/map/PanelStar.h"

#include "data/AppConfig.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "progress/MapRecord.h"

namespace screens {

PanelStar::PanelStar(int stars, bool withBG) {
    constexpr double BOTTOM_WIDTH = 80;
    constexpr display::Rect STAR{8, 2, 36, 36};
    constexpr display::Rect COUNT{15, 12, 22, 19};
    constexpr display::Rect MAXIMUM{47, 12, 32, 19};

    setName("stars");
    setTouchable(false);
    if (withBG) {
        const auto badge = display::Path::polygon({{0, 0}, {WIDTH, 0}, {BOTTOM_WIDTH, HEIGHT}, {0, HEIGHT}});
        add<display::Shape>()
            .fill(badge, media::GraphicTools::SLATE_GLASS)
            .stroke(badge, 1, media::GraphicTools::STEEL_LINE);
    }
    addChild(media::pictureIn("big_star.png", STAR));
    _count = &add<media::SmartTextField>(std::to_string(stars), "panel-star").fitLineInto(COUNT);
    const int maximum = data::AppConfig::getInstance().levelcount * progress::MAX_STARS;
    add<media::SmartTextField>("/ " + std::to_string(maximum), "panel-star-max").fitLineInto(MAXIMUM);
}

} // namespace screens
