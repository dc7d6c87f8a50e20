#include "screens/achievements/ScreenAchievements.h"

#include "media/pictures/GraphicTools.h"
#include "progress/AchievementTable.h"
#include "screens/achievements/PanelAchievement.h"
#include "screens/framework/TouchScrollLayer.h"

namespace screens {
namespace {

using progress::AchievementRule;

constexpr double ACHIEVEWIDTH = 232;
constexpr double ACHIEVEHEIGHT = 52;
constexpr int COLUMNS_PER_PAGE = 3;
constexpr int ROWS = progress::ACHIEVEMENT_TIER_COUNT;
constexpr int PAGES = (progress::ACHIEVEMENT_GROUP_COUNT + COLUMNS_PER_PAGE - 1) / COLUMNS_PER_PAGE;
/// Kept free under the grid for the page pills.
constexpr double PAGEHEIGHT = 10;
constexpr double PAGEDISTANCE = 10;
constexpr double PAGEDISTANCEMULT = 0.7;
constexpr double ROOM_FOR_PILLS = PAGEDISTANCEMULT * PAGEHEIGHT + PAGEDISTANCE;

} // namespace

ScreenAchievements::ScreenAchievements(ScreenLevels& map)
    : SubScreen(map, "achivementsScreen", "screen_logo_achievements", "Achievements") {
    const double gapX = (visibleWidth() - COLUMNS_PER_PAGE * ACHIEVEWIDTH) / (COLUMNS_PER_PAGE + 1);
    const double gapY = (visibleHeight() - ROOM_FOR_PILLS - ROWS * ACHIEVEHEIGHT) / (ROWS + 1);
    auto& pages = add<TouchScrollLayer>(*this, PAGES, visibleWidth() - gapX + 1, 0, PageMemory::Visit);
    pages.setName("achievementpages");

    // Column c holds group c, one tier a row. Every cell has its plate over the card, and where a group has fewer
    // tiers than the grid has rows the plate is left clear, so the cell stays empty.
    for (int column = 1; column <= progress::ACHIEVEMENT_GROUP_COUNT; ++column) {
        const AchievementRule& rule = progress::achievementRules()[static_cast<std::size_t>(column - 1)];
        for (int row = 1; row <= ROWS; ++row) {
            const display::Point cell{gapX * column + ACHIEVEWIDTH * (column - 1),
                                      gapY + (row - 1) * (ACHIEVEHEIGHT + gapY)};
            const bool valid = row <= rule.tierCount();
            if (valid)
                pages.add<PanelAchievement>(rule.code(row)).setPosition(cell);
            auto& plate = pages.addChild(
                media::GraphicTools::getRectangle(ACHIEVEWIDTH, ACHIEVEHEIGHT, media::GraphicTools::DARK_GLASS));
            plate.setName("a" + std::to_string(column) + "_" + std::to_string(row));
            plate.setPosition(cell);
            plate.setTouchable(false);
            if (!valid)
                plate.setAlpha(0);
        }
    }
}

} // namespace screens
