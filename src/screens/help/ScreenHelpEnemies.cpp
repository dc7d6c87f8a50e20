/*
 * Lays out a grid of enemy icons beside the place of their card. One table of unit codes supplies
 * the icons' names, their pictures and the cards, so its order ties an icon's index to its card.
 * The first card is chosen when the screen joins the stage, because select needs the parent and
 * the finished icons.
 */
#include "screens/help/ScreenHelpEnemies.h"

#include "dialogs/cards/EnemyInfo.h"
#include "media/Library.h"
#include "services/Analytics.h"

#include <array>

namespace screens {
namespace {

using dialogs::EnemyInfo;
using services::Analytics;

constexpr double CHANGE_SECONDS = 0.3;
// COLUMNS times ROWS has to match the number of codes in ENEMIES; a further code would start a row
// below the card's lower edge.
constexpr int COLUMNS = 4;
constexpr int ROWS = 5;
constexpr display::Color TILE_BORDER = display::Color::fromArgb(0x7F606F7E);

// clang-format off
constexpr std::array ENEMIES{
    "TerroristRebel",     "TerroristMaleAK",       "TerroristMaleSVD", "TerroristMaleRPK",
    "TerroristMortarL16", "TerroristATV",          "TerroristATV2",    "TerroristH3",
    "TerroristTruck",     "TerroristArmoredTruck", "TerroristJeepB",   "TerroristJeepBS",
    "TerroristAML90",     "TerroristBTR40",        "TerroristBTREE11", "TerroristWZ551",
    "TerroristSA9",       "TerroristM60",          "TerroristT54",     "TerroristSAU",
};
// clang-format on

std::string pictureOf(std::string_view code) {
    return "EI_" + std::string(code);
}

} // namespace

ScreenHelpEnemies::ScreenHelpEnemies(ScreenLevels& map) : CardScreen(map, "Enemies", CHANGE_SECONDS) {
    // The pictures set the grid, whose five rows span exactly the height of a card.
    const auto sample = media::picture(pictureOf(ENEMIES.front()));
    const double width = std::trunc(sample->width());
    const double height = std::trunc(sample->height());
    const double gap = (EnemyInfo::HEIGHT - ROWS * height) / (ROWS - 1);
    // A third of the free width each goes left of the grid, between grid and card, and right of
    // the card.
    const double margin = (visibleWidth() - COLUMNS * width - (COLUMNS - 1) * gap - EnemyInfo::WIDTH) / 3;
    // Centred vertically, but never further from the top than the side margin.
    const double top = std::min((visibleHeight() - EnemyInfo::HEIGHT) / 2, margin);
    setCardPosition({2 * margin + COLUMNS * width + (COLUMNS - 1) * gap, top});

    for (int index = 0; const std::string code : ENEMIES) {
        // Fills row by row: index 6 gives row 1, column 2.
        const auto [row, column] = std::div(index++, COLUMNS);
        // This handler runs beside the one from addIcon and reports each click, even one that
        // select ignores. makeCard reports only cards that are built.
        addIcon(code, pictureOf(code), {margin + column * (width + gap), top + row * (height + gap)}, TILE_BORDER)
            .onClick([code] { Analytics::getInstance().TrackEvent("UnitInfo Help", "Show", code); });
    }
}

std::unique_ptr<display::DisplayObject> ScreenHelpEnemies::makeCard(std::size_t index) {
    const char* code = ENEMIES.at(index);
    Analytics::getInstance().TrackEvent("Show", "Unit Info", code);
    return std::make_unique<EnemyInfo>(code);
}

} // namespace screens
