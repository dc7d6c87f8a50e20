#include "screens/achievements/ScreenAchievements.h"

#include "media/pictures/GraphicTools.h"
#include "progress/AchievementTable.h"
#include "screens/achievements/PanelAchievement.h"
#include "screens/framework/TouchScrollLayer.h"

namespace screens {
namespace {

constexpr int COLUMNS_PER_PAGE = 3;
constexpr int ROWS = progress::ACHIEVEMENT_TIER_COUNT;
constexpr int PAGES = (progress::ACHIEVEMENT_GROUP_COUNT + COLUMNS_PER_PAGE - 1) / COLUMNS_PER_PAGE;
constexpr double ROOM_FOR_PILLS = 17;

} // namespace

ScreenAchievements::ScreenAchievements(ScreenLevels& map)
    : SubScreen(map, "achivementsScreen", "screen_logo_achievements", "Achievements") {
    using Card = PanelAchievement;
    const double gapX = (visibleWidth() - COLUMNS_PER_PAGE * Card::WIDTH) / (COLUMNS_PER_PAGE + 1);
    const double gapY = (visibleHeight() - ROOM_FOR_PILLS - ROWS * Card::HEIGHT) / (ROWS + 1);
    auto& pages = add<TouchScrollLayer>(*this, PAGES, visibleWidth() - gapX, 0, PageMemory::Visit);

    double x = gapX;
    for (const progress::AchievementRule& rule : progress::achievementRules()) {
        for (int tier = 1; tier <= rule.tierCount(); ++tier) {
            const display::Point cell{x, gapY + (tier - 1) * (Card::HEIGHT + gapY)};
            // The plate keeps the grid visible under cards that are dimmed.
            pages.add<display::Shape>(display::Rect{cell.x, cell.y, Card::WIDTH, Card::HEIGHT},
                                      media::GraphicTools::DARK_GLASS);
            pages.add<Card>(rule.code(tier)).setPosition(cell);
        }
        x += Card::WIDTH + gapX;
    }
}

} // namespace screens
