/*
 * Builds the whole card in the constructor, in one of two layouts chosen by the item's line.
 * Reconnaissance items get sections, with a header above the rows of each; the others get one run
 * of rows from the location's description. Both layouts share the helper that adds the name, the
 * picture and the description, and both carry a running y down the right-hand column. The
 * description has a fixed place, so the rows have to end above it.
 */
#include "dialogs/cards/TowerInfo.h"

#include "data/Resources.h"
#include "dialogs/Colors.h"
#include "dialogs/cards/CardTable.h"
#include "game/tooltips/InteligenceTooltip.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "widgets/descriptions/LocationDescription.h"
#include "widgets/descriptions/NumberFormat.h"

#include <fmt/core.h>

#include <cmath>

namespace dialogs {
namespace {

using display::Rect;
using media::SmartTextField;
namespace GraphicTools = media::GraphicTools;

constexpr std::string_view STYLE = "description-small";
constexpr display::Point NAME_TOP{300, 5};
constexpr display::Point PICTURE_PLACE{10, 10};
constexpr double DESCRIPTION_WIDTH = 390;
constexpr double DESCRIPTION_ROOM = 10;

constexpr double COMBAT_TOP = 25;
constexpr double COMBAT_ROW_GAP = 1;
// A value may reach 200 + 105 + 110 = 415, the right edge of the card.
constexpr CardRowLook COMBAT_ROW{
    .x = 200, .titlePlace = {5, 0}, .titleWidth = 105, .valuePlace = {105, 0}, .valueWidth = 110};
constexpr display::Point COMBAT_DESCRIPTION{10, 187};

constexpr double RECON_TOP = 20;
constexpr double RECON_SECTION_GAP = 5;
constexpr CardRowLook RECON_ROW{
    .x = 200, .titlePlace = {5, 0}, .titleWidth = 160, .valuePlace = {160, 0}, .valueWidth = 30};
constexpr display::Point RECON_DESCRIPTION{10, 258};

// DFREQ is rounded to a whole number, so 12.6 is shown as 13. The other values are cut instead,
// DARMOR to two decimals and the rest to one.
std::string reconValue(const game::InteligenceInfo::Row& row) {
    if (row.title == "DFREQ")
        return widgets::plainNumber(std::round(row.value));
    return widgets::plainNumber(widgets::cutToDecimals(row.value, row.title == "DARMOR" ? 2 : 1));
}

/// The picture, the name and the description; the rows come between.
void addFrame(display::Container& card, int item, const std::string& unitName, const std::string& description,
              display::Point descriptionPlace) {
    card.add<SmartTextField>(unitName, STYLE)
        .alignTo(NAME_TOP.x, NAME_TOP.y, display::VerticalAlign::Top, display::Align::Center)
        .setName("unitname");
    // An item without a bitmap still gets its card, just with no picture.
    if (auto picture = media::Library::getInstance().getBitmap(fmt::format("LI{}", item))) {
        picture->setName("picture");
        picture->setPosition(PICTURE_PLACE);
        card.addChild(std::move(picture));
    }
    auto& text = card.add<SmartTextField>(description, STYLE);
    text.setName("description");
    text.wrapAt(DESCRIPTION_WIDTH);
    // Measured after wrapping, since the wrap width decides how many lines there are.
    text.setHeight(text.textHeight() + DESCRIPTION_ROOM);
    text.setPosition(descriptionPlace);
}

} // namespace

TowerInfo::TowerInfo(int item) : _skill(fmt::format("L{}", item)) {
    setName("towerInfo");
    addOutline(*this, {0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT}, "frame");
    if (data::lineOf(item) == data::NET_RECON)
        addReconContent(item);
    else
        addCombatContent(item);
}

void TowerInfo::addCombatContent(int item) {
    widgets::LocationDescription location(item);
    // Has to come before describe(), so that the figures are the table's and not those that bought
    // skills would give.
    location.setIgnoreSkills(true);
    const widgets::Description description = location.describe().value();

    addFrame(*this, item, description.unitname, description.description, COMBAT_DESCRIPTION);
    double y = COMBAT_TOP;
    // A row 15 high that starts at 25 puts the next one at 25 + 15 + 1 = 41. The bottom edge can
    // be used because the texts of these rows start at the row's own top.
    for (const auto& [title, value] : description.rows)
        y = addCardRow(*this, COMBAT_ROW, y, title, value).bounds().bottom() + COMBAT_ROW_GAP;
}

void TowerInfo::addReconContent(int item) {
    const game::InteligenceInfo info = game::InteligenceTooltip::getInfo(item, false);
    addFrame(*this, item, info.unitname, data::Resources::getText(fmt::format("INTELDESC{}", item)) + "\n",
             RECON_DESCRIPTION);
    double y = RECON_TOP;
    for (const auto& [title, rows] : info.sections) {
        // The gap precedes the first section too: its header stands at 20 + 5 = 25, and if that is
        // 15 high, its first row starts at 40.
        y += RECON_SECTION_GAP;
        auto& header = add<SmartTextField>(data::Resources::getText(title), STYLE);
        header.setName(std::string(title));
        header.setPosition(RECON_ROW.x, y);
        y += header.height();
        for (const auto& row : rows)
            y += addCardRow(*this, RECON_ROW, y, row.title, reconValue(row)).bounds().height;
    }
}

} // namespace dialogs
