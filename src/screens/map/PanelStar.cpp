#include "screens/map/PanelStar.h"

#include "data/AppConfig.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/FontsAsset.h"
#include "progress/MapRecord.h"

namespace screens {

PanelStar::PanelStar(int stars, bool withBG) {
    constexpr double BOTTOM_WIDTH = 80;
    constexpr double COUNT_SIZE = 17;
    constexpr display::Rect STAR{6, 7, 26, 26};
    constexpr display::Rect COUNT{33, 10, 21, 21};
    constexpr display::Rect MAXIMUM{56, 12, 26, 19};

    setName("stars");
    setTouchable(false);
    if (withBG) {
        const auto badge = display::Path::polygon({{0, 0}, {WIDTH, 0}, {BOTTOM_WIDTH, HEIGHT}, {0, HEIGHT}});
        add<display::Shape>()
            .fill(badge, media::GraphicTools::SLATE_GLASS)
            .stroke(badge, 1, media::GraphicTools::STEEL_LINE);
    }
    addChild(media::pictureIn("big_star.png", STAR));
    // Two digits cannot be read on a star this small, so they stand beside it.
    display::TextFormat format = media::FontsAsset::getStyle("panel-star");
    format.size = COUNT_SIZE;
    format.color = media::GraphicTools::COLOR_GOLD;
    _count = &add<media::SmartTextField>(std::to_string(stars), format).fitLineInto(COUNT);
    const int maximum = data::AppConfig::getInstance().levelcount * progress::MAX_STARS;
    add<media::SmartTextField>("/ " + std::to_string(maximum), "panel-star-max").fitLineInto(MAXIMUM);
}

} // namespace screens
