/*
 * Works out how large HUD pieces are drawn and where they may stand on the stage. Scales follow
 * the screen's size class, and placement is plain rectangle arithmetic on the visible area and the
 * four corner panels. The panels' sizes come from static methods, so no panel has to exist yet.
 */
#include "game/HudLayout.h"

#include "data/ScreenGeometry.h"
#include "display/Stage.h"
#include "game/hud/PanelInfo.h"
#include "game/hud/PanelManageGame.h"
#include "game/strikes/PanelHelpers.h"
#include "media/pictures/TexturesAsset.h"

#include <array>

namespace game {
namespace {

using display::Point;
using display::Rect;

constexpr double SMALL_SCREEN_SCALE = 1.5;
constexpr double MEDIUM_SCREEN_SCALE = 1.25;

/// Where the HUD covers the map: money and lives, the buttons, the strikes, the wave counter.
std::array<Rect, 4> cornerPanels() {
    // Each axis of `corner` is 0 or 1: 0 keeps the box at the left or top edge, 1 moves it by the
    // space left over, to the right or bottom edge.
    const auto inCorner = [](Point corner, Point size) {
        const Rect screen = screenRect();
        return Rect{corner.x * (screen.width - size.x), corner.y * (screen.height - size.y), size.x, size.y};
    };
    return {inCorner({0, 0}, PanelInfo::moneyBlockSize()), inCorner({1, 0}, PanelManageGame::size()),
            inCorner({0, 1}, PanelHelpers::size()), inCorner({1, 1}, PanelInfo::waveBlockSize())};
}

Rect ontoScreen(const Rect& box) {
    return box.translated(shiftInto(box, screenRect()));
}

/// Moves the box away from the panel's corner, sideways or up and down, whichever is nearer and has room.
Rect outFromUnder(const Rect& panel, const Rect& box) {
    if (box.intersected(panel).empty())
        return box;
    // The panel's own edge tells its corner: one at x = 0 pushes to the right, any other to the
    // left. With a left panel ending at 120 and a box starting at 100, dx is 20. A tie between the
    // axes goes sideways.
    const double dx = panel.x == 0 ? panel.right() - box.x : panel.x - box.right();
    const double dy = panel.y == 0 ? panel.bottom() - box.y : panel.y - box.bottom();
    const bool roomUpAndDown = box.height + panel.height <= screenRect().height;
    return box.translated(roomUpAndDown && std::abs(dy) < std::abs(dx) ? Point{0, dy} : Point{dx, 0});
}

} // namespace

double hudScale() {
    return data::ScreenGeometry::getInstance().screenSize == data::ScreenSize::Small ? SMALL_SCREEN_SCALE : 1;
}

// On a medium screen the buttons grow by 1.25 while `hudScale` stays 1; on a small one both give
// 1.5.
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

// A box from 90 to 110 in an area from 0 to 100 moves by -10. One from 5 to 125 is too long: the
// right edge asks for -25, but the outer `max` stops at -5, so its start lands on 0.
Point shiftInto(const Rect& box, const Rect& area) {
    return {std::max(area.x - box.x, std::min(0.0, area.right() - box.right())),
            std::max(area.y - box.y, std::min(0.0, area.bottom() - box.bottom()))};
}

// The final `ontoScreen` undoes any push past the screen's edge, so staying on the screen outranks
// clearing the panels. The margin cancels out of the difference, which fits the unpadded box as
// well.
Point shiftIntoView(const Rect& box, double margin) {
    const Rect padded = box.inflated(margin, margin);
    Rect placed = ontoScreen(padded);
    for (const Rect& panel : cornerPanels())
        placed = outFromUnder(panel, placed);
    return ontoScreen(placed).topLeft() - padded.topLeft();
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
