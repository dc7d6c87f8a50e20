#include "screens/help/ScreenHelpEnemies.h"

#include "dialogs/cards/EnemyInfo.h"
#include "services/Analytics.h"

#include <array>

namespace screens {
namespace {

using dialogs::EnemyInfo;
using services::Analytics;

constexpr double CHANGE_SECONDS = 0.3;
constexpr int COLUMNS = 4;
constexpr int ROWS = 5;
constexpr double TILE_SIZE = 52;
/// The rows span exactly the height of a card.
constexpr double TILE_GAP = (EnemyInfo::HEIGHT - ROWS * TILE_SIZE) / (ROWS - 1);
constexpr double TILE_PITCH = TILE_SIZE + TILE_GAP;
constexpr double GRID_WIDTH = COLUMNS * TILE_PITCH - TILE_GAP;

// clang-format off
constexpr std::array ENEMIES{
    "TerroristRebel",     "TerroristMaleAK",       "TerroristMaleSVD", "TerroristMaleRPK",
    "TerroristMortarL16", "TerroristATV",          "TerroristATV2",    "TerroristH3",
    "TerroristTruck",     "TerroristArmoredTruck", "TerroristJeepB",   "TerroristJeepBS",
    "TerroristAML90",     "TerroristBTR40",        "TerroristBTREE11", "TerroristWZ551",
    "TerroristSA9",       "TerroristM60",          "TerroristT54",     "TerroristSAU",
};
// clang-format on

} // namespace

ScreenHelpEnemies::ScreenHelpEnemies(ScreenLevels& map) : CardScreen(map, "Enemies", CHANGE_SECONDS) {
    const double margin = std::trunc((visibleWidth() - GRID_WIDTH - EnemyInfo::WIDTH) / 3);
    const double top = std::min(std::trunc((visibleHeight() - EnemyInfo::HEIGHT) / 2), margin);
    setCardPosition({2 * margin + GRID_WIDTH, top});

    for (int index = 0; const std::string code : ENEMIES) {
        const auto [row, column] = std::div(index++, COLUMNS);
        addIcon(code, "EI_" + code, {margin + column * TILE_PITCH, top + row * TILE_PITCH, TILE_SIZE, TILE_SIZE})
            .onClick([code] { Analytics::getInstance().TrackEvent("UnitInfo Help", "Show", code); });
    }
}

std::unique_ptr<display::DisplayObject> ScreenHelpEnemies::makeCard(std::size_t index) {
    const char* code = ENEMIES.at(index);
    Analytics::getInstance().TrackEvent("Show", "Unit Info", code);
    return std::make_unique<EnemyInfo>(code);
}

} // namespace screens
