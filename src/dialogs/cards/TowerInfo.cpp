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

constexpr Rect NAME{205, 8, 200, 24};
constexpr display::Point TABLE_CORNER{200, 36};
constexpr double TABLE_WIDTH = 205;

/// A recon unit has twice the rows, so its description makes way for them.
struct Layout {
    Rect portrait;
    double rowHeight;
    Rect description;
};
constexpr Layout COMBAT{{10, 10, 180, 194}, 24, {10, 214, 395, 96}};
constexpr Layout RECON{{10, 10, 180, 160}, 19.25, {10, 180, 180, 130}};
constexpr double DESCRIPTION_PADDING = 8;

std::string reconValue(const game::InteligenceInfo::Row& row) {
    if (row.title == "DFREQ")
        return widgets::plainNumber(std::round(row.value));
    return widgets::plainNumber(widgets::cutToDecimals(row.value, row.title == "DARMOR" ? 2 : 1));
}

/// Adds all but the figures, and gives the table for those.
CardTable& layOut(display::Container& card, int item, const Layout& layout, const std::string& unitName,
                  const std::string& description) {
    card.addChild(makePortrait(item, layout.portrait));
    card.add<SmartTextField>(unitName, "title").fitLineInto(NAME);
    card.addChild(GraphicTools::getPanel(layout.description));
    card.add<SmartTextField>(description, "description")
        .fitInto(layout.description.inflated(-DESCRIPTION_PADDING, -DESCRIPTION_PADDING),
                 display::VerticalAlign::Center);

    auto& table = card.add<CardTable>(TABLE_WIDTH, layout.rowHeight);
    table.setPosition(TABLE_CORNER);
    return table;
}

} // namespace

TowerInfo::TowerInfo(int item) : _skill(fmt::format("L{}", item)) {
    setName("towerInfo");
    addChild(GraphicTools::getPanel({0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT}, READING_GLASS));
    if (data::lineOf(item) == data::NET_RECON)
        addReconContent(item);
    else
        addCombatContent(item);
}

void TowerInfo::addCombatContent(int item) {
    widgets::LocationDescription location(item);
    location.setIgnoreSkills(true);
    const widgets::Description description = location.describe().value();

    CardTable& table = layOut(*this, item, COMBAT, description.unitname, description.description);
    for (const auto& [title, value] : description.rows)
        table.addRow(title, value);
}

void TowerInfo::addReconContent(int item) {
    const game::InteligenceInfo info = game::InteligenceTooltip::getInfo(item, false);
    const std::string description = data::Resources::getText(fmt::format("INTELDESC{}", item));

    CardTable& table = layOut(*this, item, RECON, info.unitname, description);
    for (const auto& [title, rows] : info.sections) {
        table.addHeading(title);
        for (const auto& row : rows)
            table.addRow(row.title, reconValue(row));
    }
}

std::unique_ptr<display::Container> makePortrait(int item, const Rect& box) {
    auto portrait = std::make_unique<display::Container>();
    portrait->setPosition(box.topLeft());
    if (const display::Texture picture = media::Library::getInstance().getTexture(fmt::format("LI{}", item))) {
        const double scale = std::max(box.width / picture.width(), box.height / picture.height());
        const display::Point crop{box.width / scale, box.height / scale};
        const Rect middle{(picture.width() - crop.x) / 2, (picture.height() - crop.y) / 2, crop.x, crop.y};
        portrait->add<display::Image>(picture.region(middle)).setScale(scale);
    }
    portrait->addChild(GraphicTools::getPanel({0, 0, box.width, box.height}, {display::BLACK, 0}));
    return portrait;
}

} // namespace dialogs
