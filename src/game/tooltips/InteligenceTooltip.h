#pragma once

#include "display/text/TextField.h"
#include "game/tooltips/Tooltip.h"

#include <array>
#include <vector>

namespace game {

/// How a recon unit marks enemies.
struct InteligenceInfo {
    struct Row {
        /// A text key: "DRADIUS", "DFREQ", "DTIME", "DVIS", "DARMOR" or "DVULN", in this order.
        std::string_view title;
        /// Always finite.
        double value = 0;
    };

    struct Section {
        /// "DLIVE" or "DTECH".
        std::string_view title;
        /// None when the unit has no detector of this class.
        std::vector<Row> rows;
    };

    std::string unitname;
    /// Against infantry, then against vehicles.
    std::array<Section, 2> sections;
};

/// The card of a recon unit, which shows what its marks do in place of a weapon's figures.
class InteligenceTooltip : public Tooltip {
public:
    explicit InteligenceTooltip(int locationCode);

    /// Corrected values are those of the battle, with the bought skills, cut to two decimals. Uncorrected ones are the
    /// table's, and a value that the table lacks has no row.
    [[nodiscard]] static InteligenceInfo getInfo(int locationCode, bool corrected = true);

private:
    /// From the top of the highest part to the bottom of the lowest; 0 while the card is empty.
    [[nodiscard]] double contentHeight() const;
    /// A field of a fixed size; with a negative height, it wraps at its width and is as high as its text.
    display::TextField& addField(const std::string& text, std::string_view style, const display::Rect& box);
    display::TextField& addField(const std::string& text, std::string_view style, const display::Rect& box,
                                 display::Container& within);
    display::DisplayObject& addSectionHeader(const std::string& text, double y);
};

} // namespace game
