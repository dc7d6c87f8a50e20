#include "game/HudLayout.h"

#include "data/ScreenGeometry.h"
#include "display/Stage.h"
#include "media/pictures/TexturesAsset.h"

namespace game {
namespace {

constexpr double SMALL_SCREEN_SCALE = 1.5;

} // namespace

double hudScale() {
    return data::ScreenGeometry::getInstance().screenSize == data::ScreenSize::Small ? SMALL_SCREEN_SCALE : 1;
}

double steadyScale(const display::DisplayObject& layer) {
    return hudScale() / layer.scaleX();
}

display::Rect screenRect() {
    return display::Rect::fromEdges(0, 0, data::fillWidth(), data::fillHeight());
}

display::Point shiftInto(const display::Rect& box, const display::Rect& area) {
    return {std::max(area.x - box.x, std::min(0.0, area.right() - box.right())),
            std::max(area.y - box.y, std::min(0.0, area.bottom() - box.bottom()))};
}

display::Point snapToPixel(display::Point stagePoint) {
    const double pixels = display::Stage::getInstance().pixelScale();
    return {std::round(stagePoint.x * pixels) / pixels, std::round(stagePoint.y * pixels) / pixels};
}

display::Image& addPicture(display::Container& parent, std::string_view region, double scale) {
    auto& picture = parent.add<display::Image>(media::uiTexture(region));
    picture.setScale(scale);
    return picture;
}

display::Image& addCentered(display::Container& parent, std::string_view region, double scale) {
    display::Image& picture = addPicture(parent, region, scale);
    picture.centerPivot();
    return picture;
}

} // namespace game
