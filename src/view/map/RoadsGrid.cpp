#include "view/map/RoadsGrid.h"

#include <algorithm>
#include <map>

namespace view {
namespace {

using levels::RoadCell;

struct Pattern {
    std::string_view suffix;
    /// The cells besides the anchor, relative to it.
    std::vector<RoadCell> cells;
};

/// The larger ones come first, since each contains some of the smaller.
const Pattern PATTERNS[] = {
    {"-cross", {{1, -1}, {1, 0}, {1, 1}, {2, 0}}},
    {"-cross-t-b", {{1, 0}, {2, 0}, {1, 1}}},
    {"-cross-t-l", {{1, -1}, {1, 0}, {1, 1}}},
    {"-cross-t-r", {{0, 1}, {0, 2}, {1, 1}}},
    {"-cross-t-t", {{1, 0}, {2, 0}, {1, -1}}},
    {"-turn-b-l", {{1, 0}, {1, 1}}},
    {"-turn-b-r", {{0, 1}, {1, 0}}},
    {"-turn-t-l", {{1, 0}, {1, -1}}},
    {"-turn-t-r", {{0, 1}, {1, 1}}},
};

/// For each road cell, whether the piece of another cell covers it. Its order is the scan order.
using Grid = std::map<RoadCell, bool>;

std::string_view choosePiece(Grid& grid, RoadCell anchor) {
    const auto at = [&](RoadCell step) { return RoadCell{anchor.x + step.x, anchor.y + step.y}; };
    const auto isRoad = [&](RoadCell step) { return grid.contains(at(step)); };
    for (const Pattern& pattern : PATTERNS) {
        if (std::ranges::all_of(pattern.cells, isRoad)) {
            for (const RoadCell step : pattern.cells)
                grid[at(step)] = true;
            return pattern.suffix;
        }
    }
    return isRoad({0, -1}) || isRoad({0, 1}) ? "-v" : "-h";
}

} // namespace

std::vector<levels::MapPicture> generateImagesMap(const levels::RoadNetwork& roads) {
    Grid grid;
    for (const RoadCell cell : roads.elements)
        grid[cell] = false;
    std::vector<levels::MapPicture> pieces;
    for (const auto& [cell, covered] : grid)
        if (!covered)
            pieces.push_back({roads.name + std::string(choosePiece(grid, cell)), roads.offsetX + cell.x * roads.stepX,
                              roads.offsetY + cell.y * roads.stepY});
    return pieces;
}

} // namespace view
