#include "game/HudLayout.h"

#include "data/ScreenGeometry.h"
#include "display/Stage.h"
#include "media/pictures/TexturesAsset.h"

namespace game {
namespace {

using display::Point;
using display::Rect;

constexpr double SMALL_SCREEN_SCALE = 1.5;
constexpr double MEDIUM_SCREEN_SCALE = 1.25;

} // namespace

double hudScale() {
    return data::ScreenGeometry::getInstance().screenSize == data::ScreenSize::Small ? SMALL_SCREEN_SCALE : 1;
}

double buttonPanelScale() {
    const bool medium = data::ScreenGeometry::getInstance().screenSize == data::ScreenSize::Medium;
    return medium ? MEDIUM_SCREEN_SCALE : hudScale();
}

double steadyScale(const display::DisplayObject& layer) {
    return hudScale() / layer.scaleX();
}

Rect screenRect() {
    return Rect::fromEdges(0, 0, data::fillWidth(), data::fillHeight());
}

Point shiftInto(const Rect& box, const Rect& area) {
    return {std::max(area.x - box.x, std::min(0.0, area.right() - box.right())),
            std::max(area.y - box.y, std::min(0.0, area.bottom() - box.bottom()))};
}

Point snapToPixel(Point stagePoint) {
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

Point pictureSize(std::string_view region, double scale) {
    const display::Texture picture = media::uiTexture(region);
    return Point{picture.width(), picture.height()} * scale;
}

} // namespace game
