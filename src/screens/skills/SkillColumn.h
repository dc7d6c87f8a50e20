#pragma once

#include "display/scene/Container.h"
#include "progress/SkillShop.h"

#include <vector>

namespace screens {

/// One net of the skill tree: its logo at the bottom, its rows of skills above, and a band behind the row that is
/// next to be bought. The origin is the bottom left corner.
class SkillColumn : public display::Container {
public:
    /// An icon with its cost badge.
    static constexpr double CELL_SIZE = 48;
    /// Between the frame of a block of columns and the columns, above and below.
    static constexpr double BLOCK_PADDING = 5;

    struct Cell {
        const data::SkillInfo& skill;
        /// Named like "RANGE_1", in a container named like "frameRANGE_1".
        DisplayObject& icon;
    };

    SkillColumn(int net, double width);

    [[nodiscard]] static double heightOf(int rows);
    [[nodiscard]] const std::vector<Cell>& cells() const { return _cells; }

    void update(const progress::SkillShop& shop);

private:
    void addCell(const data::SkillInfo& skill, double x);
    void moveMarker(int row);

    int _net;
    int _rows = 0;
    std::vector<Cell> _cells;
    DisplayObject* _marker = nullptr;
};

} // namespace screens
