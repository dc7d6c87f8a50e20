/*
 * Builds one net's column of skills once, in the constructor, and from then on only restyles it.
 * The y axis points down and the origin is the bottom edge, so the logo and the rows all stand at
 * negative heights. Each icon is recorded in `_cells` together with its skill. `update()` walks
 * those records, asks the shop what is bought and which row is next, and moves the marker to that
 * row.
 */
#include "screens/skills/SkillColumn.h"

#include "data/Resources.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"

#include <algorithm>

namespace screens {
namespace {

using data::SkillInfo;
using display::Rect;
using progress::SkillTree;

constexpr double ICON_SIZE = 40;
constexpr double BADGE_SIZE = 16;
constexpr double ROW_PITCH = 56;
constexpr double ROW_PADDING = 2;
constexpr double LOGO_HEIGHT = 54;
constexpr double LOGO_SIZE = 40;
constexpr display::Color MARKER_COLOR = display::Color::fromArgb(0x21FFFFFF);
constexpr double MARKER_HEIGHT = SkillColumn::CELL_SIZE + SkillColumn::BLOCK_PADDING / 2;
constexpr double MARKER_SECONDS = 0.3;
constexpr double NOT_BOUGHT_ALPHA = 0.2;

// The logo's strip comes first and the rows are stacked on it, counted from 1. Row 1 begins at
// -(54 + 56) = -110 and ends at -54, where the strip begins.
double rowTop(int row) {
    return -SkillColumn::heightOf(row);
}

/// Level with the top of the row's cost badges.
double markerTop(int row) {
    return rowTop(row) + ROW_PADDING;
}

display::Texture iconOf(const SkillInfo& skill) {
    const display::Texture strip = media::Library::getInstance().getTexture("upgrades");
    const double width = strip.width() / SkillTree::ICONS_COUNT;
    return strip ? strip.region({SkillTree::iconCell(skill) * width, 0, width, strip.height()}) : strip;
}

} // namespace

SkillColumn::SkillColumn(int net, double width) : _net(net) {
    // The net must have at least one skill, because the maximum of an empty range is undefined.
    const auto skills = data::Resources::getInstance().tables().getNetInfo(net);
    _rows = std::ranges::max(skills, {}, &SkillInfo::row).row;

    // The logo is centred in its strip: it reaches from -47 to -7, with 7 units left above and
    // below.
    addChild(
        media::pictureIn("weaponlogo" + std::to_string(net), {0, -(LOGO_HEIGHT + LOGO_SIZE) / 2, width, LOGO_SIZE}))
        .setName("netlogo" + std::to_string(net));
    // Added before the cells, so that it is drawn behind them.
    _marker = &addChild(media::GraphicTools::getRectangle(width, MARKER_HEIGHT, MARKER_COLOR));
    _marker->setName("marker" + std::to_string(net));
    _marker->setVisible(false);

    for (const SkillInfo& skill : skills) {
        // Two cells and three equal gaps fill the width. At a width of 120 the gap is (120 - 96) /
        // 3 = 8, so column 1 stands at 8 and column 2 at 64. A skill alone in its row stands at
        // 36, in the middle, unless the shop keeps the net to one column.
        const bool alone = std::ranges::count(skills, skill.row, &SkillInfo::row) == 1;
        const bool centred = alone && !progress::SkillShop::keepsToOneColumn(net);
        const double gap = (width - 2 * CELL_SIZE) / 3;
        addCell(skill, centred ? (width - CELL_SIZE) / 2 : gap + (skill.column - 1) * (CELL_SIZE + gap));
    }
}

double SkillColumn::heightOf(int rows) {
    return LOGO_HEIGHT + rows * ROW_PITCH;
}

void SkillColumn::update(const progress::SkillShop& shop) {
    const int nextRow = shop.nextRow(_net);
    moveMarker(nextRow);
    for (const auto& [skill, icon] : _cells) {
        const bool bought = shop.isBought(skill);
        // The icon's parent is the whole cell, so the cost badge fades along with the icon.
        icon.parent()->setAlpha(bought ? 1 : NOT_BOUGHT_ALPHA);
        icon.setUseHandCursor(bought || skill.row == nextRow);
    }
}

void SkillColumn::addCell(const SkillInfo& skill, double x) {
    const std::string name = skill.name + "_" + std::to_string(_net);
    auto& cell = add<Container>();
    cell.setName("frame" + name);
    cell.setPosition(x, rowTop(skill.row) + ROW_PADDING);
    // Badge and icon overlap by 8 units at the icon's top right corner. Blended as a group, the
    // icon does not show through the badge while the cell is faint.
    cell.setGroupOpacity(true);

    auto& icon = cell.add<display::Image>(iconOf(skill));
    icon.setName(name);
    icon.setY(BADGE_SIZE / 2);
    cell.addChild(media::pictureIn("star" + std::to_string(skill.cost),
                                   {ICON_SIZE - BADGE_SIZE / 2, 0, BADGE_SIZE, BADGE_SIZE}))
        .setName("badge");
    _cells.push_back({skill, icon});
}

// A visible marker slides to its new row, while a hidden one is put there at once, as on the first
// update. A row above the net's last one hides it, which is how a completed net looks.
void SkillColumn::moveMarker(int row) {
    // A slide still under way would go on pulling the marker towards its former row.
    _marker->removeTweens();
    if (_marker->visible())
        _marker->tween(MARKER_SECONDS).y(markerTop(row));
    else
        _marker->setY(markerTop(row));
    _marker->setVisible(row <= _rows);
}

} // namespace screens
